# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# The unit, window and monkey tests and the program built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= $(BUILD)-sanitize
SANITIZERS = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/robust/leaks.supp
# `make soak`: the monkey's long run, from seed SOAK_SEED on.
SOAK_EVENTS ?= 10000000
SOAK_SEED ?= 1
# `make soak-repaint`: the repaint test's monkey, SOAK_REPAINT_SEEDS seeds of
# SOAK_REPAINT_EVENTS events on each screen at factors from a half to two, in JOBS processes.
SOAK_REPAINT_SEEDS ?= 200
SOAK_REPAINT_EVENTS ?= 2000

.PHONY: run test package build configure bootstrap clean bench soak soak-repaint sanitize-build

bootstrap:
	@sh scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone: neither the tests nor the benchmarks are built for it.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target enshukaku
	@$(BUILD)/enshukaku

# The tests print through a CUPS of their own, started only where none runs (see the script).
test: build sanitize-build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen sh $(CURDIR)/scripts/cups-test-env \
		ctest --output-on-failure -j $(JOBS)
	@echo "Unit, window and monkey tests under the sanitizers:"
	@QT_QPA_PLATFORM=offscreen $(SANITIZERS) $(SANITIZE_BUILD)/tests/enshukaku_tests --gtest_brief=1
	@echo "The program under the sanitizers, random pointer events and then 終了:"
	@$(SANITIZERS) sh tests/e2e-sanitize/soak.sh $(SANITIZE_BUILD)/enshukaku

sanitize-build: bootstrap
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DENSHUKAKU_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target enshukaku_tests enshukaku

# Each benchmark's median over ten runs, set against the floor and the targets at the end.
bench: build
	@$(BUILD)/bench/enshukaku_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

soak: sanitize-build
	@QT_QPA_PLATFORM=offscreen $(SANITIZERS) ENSHUKAKU_MONKEY_EVENTS=$(SOAK_EVENTS) \
		ENSHUKAKU_MONKEY_SEED=$(SOAK_SEED) $(SANITIZE_BUILD)/tests/enshukaku_tests \
		--gtest_filter='Monkey.*'

soak-repaint: build
	@sh scripts/soak-repaint $(BUILD)/tests/enshukaku_tests $(SOAK_REPAINT_SEEDS) \
		$(SOAK_REPAINT_EVENTS) $(JOBS)

# The Debian package, written into $(BUILD).
package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
