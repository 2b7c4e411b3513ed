# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# make test   installs what is missing (run and test sets), builds into build/
#             and runs every test
# make build  only builds (a fresh build/: without tests and benchmarks)
# make run    builds and starts the calculator; installs only the run set
# make asan   builds into build-asan/ and runs the tests under ASan and UBSan
# make install PREFIX=/usr/local   installs the programs and desktop files
# make package  builds the Debian package build/kelvaro_<version>_<arch>.deb
# make bench  builds and runs the benchmarks (bench/run), one summary table
# make fuzz   builds the fuzz targets into build-fuzz/ (clang) and runs each
#             for FUZZ_SECONDS (60) seconds
# make mutants  breaks the calculator one line at a time in a scratch copy and
#             shows that the fuzzers and the property tests catch each break

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

.PHONY: all deps deps-test deps-fuzz configure configure-test build test run asan install package bench fuzz mutants clean

all: build

# The three package sets of scripts/install-deps.sh: running, testing, fuzzing.
deps:
	./scripts/install-deps.sh run

deps-test:
	./scripts/install-deps.sh test

deps-fuzz:
	./scripts/install-deps.sh fuzz

# A fresh build/ made for running has no tests and no benchmarks, so that it
# needs only the run set; a build/ that make test configured keeps them.
configure: deps
	if [ -f build/CMakeCache.txt ]; then cmake --preset default; \
	else cmake --preset default -DBUILD_TESTING=OFF -DVORNIC_BENCH=OFF; fi

build: configure
	cmake --build --preset default -j $(JOBS)

configure-test: deps-test
	cmake --preset default -DBUILD_TESTING=ON -DVORNIC_BENCH=ON

test: configure-test
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

run: build
	./build/vornic

asan: deps-test
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

install: build
	cmake --install build --prefix $(PREFIX)

package: build
	cd build && cpack --config CPackConfig.cmake

bench: configure-test
	cmake --build --preset default -j $(JOBS)
	./bench/run

fuzz: deps-fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	./scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

# Not part of test: it builds its own copy and fuzzes for minutes.
mutants: deps-test deps-fuzz
	JOBS=$(JOBS) ./scripts/mutants.sh

clean:
	rm -rf build build-asan build-fuzz
