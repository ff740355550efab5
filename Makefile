# Zentrix: the two commands a new machine needs are `make play` and `make test`.
JOBS ?= $(shell nproc)
RELEASE_DIR ?= build/release
TEST_DIR ?= build/test
BENCH_DIR ?= build/bench

.PHONY: play test bench build setup clean balance

setup:
	@bash scripts/setup

build: setup
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DZENTRIX_TESTS=OFF -DZENTRIX_BENCH=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target zentrix

play: build
	$(RELEASE_DIR)/zentrix

test: setup
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DZENTRIX_SANITIZE=ON -DZENTRIX_BENCH=OFF -DZENTRIX_SHARED_LIBS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DZENTRIX_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS)
	python3 scripts/bench --dir $(BENCH_DIR) $(if $(BENCH),$(foreach b,$(BENCH),--only $(b)))

# The difficulty curve: the pilot plays every level, mode and boss battle with the economy's squad
# and the table goes to docs/BALANCE.md (long: not part of `make test`).
BALANCE_DIR ?= build/balance
balance: setup
	cmake -S . -B $(BALANCE_DIR) -DCMAKE_BUILD_TYPE=Release -DZENTRIX_TESTS=OFF -DZENTRIX_BENCH=OFF -DZENTRIX_PILOT=ON
	cmake --build $(BALANCE_DIR) -j $(JOBS) --target zentrix-pilot zentrix-economy
	rm -rf $(BALANCE_DIR)/balance
	python3 tools/pilot/balance.py --bin $(BALANCE_DIR) --out docs/BALANCE.md --jobs $(JOBS)

clean:
	rm -rf build
