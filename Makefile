# Entry points: `make test` (set up, build, run every test) and `make run`
# (build and run the qor program on the build's copy of the sample content).
BUILD       ?= build
BUILD_TYPE  ?= Debug
BENCH_BUILD ?= build-bench
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?=
CTEST_FLAGS ?=

.PHONY: all setup configure build test run bench clean

all: build

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DQOR_WERROR=ON -DQOR_STRICT=ON $(CMAKE_FLAGS)

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 300 $(CTEST_FLAGS)

# The build's copy of the samples, whose road downloads the newer content the
# build publishes (apps/CMakeLists.txt).
run: build
	$(BUILD)/apps/qor run --content $(BUILD)/samples/content --input samples/input.txt

bench: setup
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOR_BUILD_TESTS=OFF -DQOR_BUILD_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@bash bench/run_all.sh $(BENCH_BUILD) $(BENCH_FLAGS)

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
