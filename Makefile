# Entry points of a fresh clone: `make run` builds and starts the game, `make test` builds and tests.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
ifeq ($(CI),true)
  CMAKE_FLAGS += -DTAMBERLYN_WERROR=ON
endif
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build run check test bench fuzz format clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/tamberlyn $(ARGS)

check: deps
	scripts/check

test: check build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Each fuzz harness for FUZZ_SECONDS (clang build in build-fuzz/); CI runs them for a fixed number of inputs.
FUZZ_SECONDS ?= 120
fuzz: deps
	JOBS=$(JOBS) scripts/fuzz --seconds $(FUZZ_SECONDS)

bench: build
	$(BUILD_DIR)/bench/tamberlyn_bench $(ARGS)

format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD_DIR)
