# The two set-up commands: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test package build bootstrap clean

bootstrap:
	@sh scripts/bootstrap

build: bootstrap
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/enshukaku

# The tests print through a CUPS of their own, started only where none runs (see the script).
test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen sh $(CURDIR)/scripts/cups-test-env \
		ctest --output-on-failure -j $(JOBS)

# The Debian package, written into $(BUILD).
package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
