# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
FUZZ_SECONDS ?= 60
CTEST = ctest --output-on-failure -j $(JOBS)

.PHONY: deps configure build run test test-normal test-sanitize fuzzers test-fuzz fuzz bench \
	package screenshots clean test-shares

deps:
	@./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/app/tallyroo

# Every test in three builds, stopping at the first that fails: the normal build, the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzzer briefly.
test: test-normal test-sanitize test-fuzz

test-normal: build
	cd $(BUILD_DIR) && $(CTEST)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DTALLYROO_SANITIZE=ON -DTALLYROO_BENCHMARKS=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(CTEST)

# The class folder on NFS shares of virtual computers, as root (several minutes).
test-shares: build
	cmake -S . -B $(BUILD_DIR) -DTALLYROO_SHARE_TEST=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -R class_folder_on_file_servers

# The fuzzers, in their own clang build.
fuzzers: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTALLYROO_FUZZ=ON -DTALLYROO_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_DIR) -j $(JOBS)

test-fuzz: fuzzers
	cd $(FUZZ_DIR) && $(CTEST)

# Each fuzzer in turn for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).
fuzz: fuzzers
	cmake --build $(FUZZ_DIR) --target fuzz

bench: build
	./$(BUILD_DIR)/bench/tallyroo_bench
	./$(BUILD_DIR)/bench/tallyroo_bench_start_up
	./$(BUILD_DIR)/bench/tallyroo_bench_verdict_memory
	./$(BUILD_DIR)/bench/tallyroo_bench_report
	./$(BUILD_DIR)/bench/tallyroo_bench_practice
	./$(BUILD_DIR)/bench/tallyroo_bench_learning
	./$(BUILD_DIR)/bench/tallyroo_bench_my_facts
	./bench/report_csv_against_python.sh $(BUILD_DIR)/app/tallyroo-report

package: build
	cmake --build $(BUILD_DIR) --target package

screenshots: build
	./scripts/screenshots.sh $(BUILD_DIR)/app/tallyroo docs
	./scripts/report-screenshot.sh $(BUILD_DIR)/app/tallyroo-report docs

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
