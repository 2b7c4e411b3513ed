# make test   installs what is missing, builds into build/ and runs every test
# make build  only builds
# make run    builds and starts the calculator
# make asan   builds into build-asan/ and runs the tests under ASan and UBSan
# make fuzz   builds the fuzz targets into build-fuzz/ (clang) and runs each
#             for FUZZ_SECONDS (60) seconds

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build test run asan fuzz clean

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
	./build/vornic-keys

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	./scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-asan build-fuzz
