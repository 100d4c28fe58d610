# make build          configure and build everything into build/ (programs in build/bin)
# make test           install missing packages, build with warnings as errors, run all tests,
#                     then the same in a build with AddressSanitizer and UBSan (build-sanitize/)
# make test-plain     only the first of these two runs
# make test-sanitize  only the second
# make bench          the benchmarks
# make demo           build, lay out build/demo from the example beam line and run it there
JOBS ?= $(shell nproc)

.PHONY: build deps test test-plain test-sanitize bench demo

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build -DSUITE_WERROR=ON
	cmake --build build -j $(JOBS)

test: test-plain test-sanitize

test-plain: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-sanitize -DSUITE_WERROR=ON -DSUITE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

bench: build
	bench/record_bench.sh build

demo: build
	standin/demo.sh
