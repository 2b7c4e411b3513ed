# make test   installs what is missing, builds into build/ and runs every test
# make build  only builds
# make run    builds and starts the calculator
# make asan   builds into build-asan/ and runs the tests under ASan and UBSan
# make bench-window  builds into build-bench/ and times keys in the window

JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run asan bench-window clean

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

bench-window: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNIC_BENCHMARKS=ON -DBUILD_TESTING=OFF
	cmake --build build-bench -j $(JOBS) --target bench_window_keys
	./build-bench/bench_window_keys

clean:
	rm -rf build build-asan
