# make build          configure and build everything into build/ (programs in build/bin)
# make test           install missing packages, build with warnings as errors, run all tests,
#                     then the same in a build with AddressSanitizer and UBSan (build-sanitize/),
#                     then a short run of every fuzz target (build-fuzz/)
# make test-plain     only the first of these three runs
# make test-sanitize  only the second
# make test-fuzz      only the third: 15 seconds per fuzz target
# make bench          the benchmarks
# make fuzz           every fuzz target for FUZZ_SECONDS seconds each (clang build in build-fuzz/)
# make demo           build, lay out build/demo from the example beam line and run it there
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 180

.PHONY: build deps test test-plain test-sanitize test-fuzz fuzz fuzz-build bench demo

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build -DSUITE_WERROR=ON
	cmake --build build -j $(JOBS)

test: test-plain test-sanitize test-fuzz

test-plain: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-sanitize -DSUITE_WERROR=ON -DSUITE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DSUITE_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets

test-fuzz: fuzz-build
	cd build-fuzz && FUZZ_SECONDS=15 ctest -L fuzz --output-on-failure -j $(JOBS)

fuzz: fuzz-build
	cd build-fuzz && FUZZ_SECONDS=$(FUZZ_SECONDS) ctest -L fuzz --output-on-failure -j $(JOBS); \
	  status=$$?; cat fuzz/logs/*.summary; exit $$status

bench: build
	bench/record_bench.sh build

demo: build
	standin/demo.sh
