# make test   installs what is missing, builds into build/ and runs every test
# make build  only builds
# make run    builds and starts the calculator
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

.PHONY: all deps configure build test run asan install package bench fuzz mutants clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default -j $(JOBS)

test: build
	ctest --preset default -j $(JOBS)

run: build
	./build/vornic

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

install: build
	cmake --install build --prefix $(PREFIX)

package: build
	cd build && cpack --config CPackConfig.cmake

bench: build
	./bench/run

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	./scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

# Not part of test: it builds its own copy and fuzzes for minutes.
mutants: deps
	JOBS=$(JOBS) ./scripts/mutants.sh

clean:
	rm -rf build build-asan build-fuzz
