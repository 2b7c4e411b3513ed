# make test   installs what is missing, builds into build/ and runs every test
# make build  only builds
# make run    builds and starts the calculator
# make asan   builds into build-asan/ and runs the tests under ASan and UBSan
# make install PREFIX=/usr/local   installs the programs and desktop files
# make package  builds the Debian package build/kelvaro_<version>_<arch>.deb
# make bench  builds and runs the benchmarks (bench/run), one summary table

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps configure build test run asan install package bench clean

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

clean:
	rm -rf build build-asan
