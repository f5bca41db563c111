# Entry points for people and CI. Each target installs what is missing, then builds.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
RUN_ARGS ?=
# Paths inside the checkout are hashed relative to it, so every clone shares one compiler cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps configure build run test bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) > /dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@$(BUILD_DIR)/tinytasks $(RUN_ARGS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

# The peer scene needs a window: without a display it runs in a virtual X server.
bench: build
	@for b in $(BUILD_DIR)/bench_*; do \
	  [ "$$b" = "$(BUILD_DIR)/bench_peer_scene" ] && continue; \
	  [ "$$b" = "$(BUILD_DIR)/bench_bare_window" ] && continue; \
	  echo "== $$b"; "$$b" || exit 1; \
	done
	@echo "== $(BUILD_DIR)/bench_peer_scene"
	@if [ -n "$$DISPLAY" ]; then $(BUILD_DIR)/bench_peer_scene; \
	else xvfb-run -a -s "-screen 0 1080x1920x24" $(BUILD_DIR)/bench_peer_scene; fi

clean:
	@rm -rf build
