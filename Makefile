# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build run test bench screenshots test-sanitize clean

deps:
	@./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/app/tallyroo

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/bench/tallyroo_bench
	./$(BUILD_DIR)/bench/tallyroo_bench_start_up
	./$(BUILD_DIR)/bench/tallyroo_bench_verdict_memory
	./$(BUILD_DIR)/bench/tallyroo_bench_report

screenshots: build
	./scripts/screenshots.sh $(BUILD_DIR)/app/tallyroo docs
	./scripts/report-screenshot.sh $(BUILD_DIR)/app/tallyroo-report docs

# The same tests, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	$(MAKE) test BUILD_DIR=build-sanitize CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DTALLYROO_SANITIZE=ON -DTALLYROO_BENCHMARKS=OFF"

clean:
	rm -rf $(BUILD_DIR) build-sanitize
