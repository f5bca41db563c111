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

# The peer scene, the cold start and the window idle benches need a window: without a display
# every bench runs in a virtual X server. bench_bare_window is the cold start's yardstick and
# bench_peer_floor the peer scene's (run by bench_peer_ratio, with the peer engine, which only the
# benches install).
bench: build
	@scripts/install-deps bench
	@run() { if [ -n "$$DISPLAY" ]; then "$$@"; else xvfb-run -a -s "-screen 0 1080x1920x24" "$$@"; fi; }; \
	for b in $(BUILD_DIR)/bench_*; do \
	  case "$$b" in */bench_bare_window|*/bench_peer_floor) continue;; esac; \
	  echo "== $$b"; run "$$b" || exit 1; \
	done

clean:
	@rm -rf build
