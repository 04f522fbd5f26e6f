# The whole set-up on a fresh Debian 12 machine (with make and git):
#   make run    install what is missing, configure, build the game, start it
#   make test   install what is missing, configure, build everything, run every suite
#   make build  (the default) install what is missing, configure, build the
#               game alone; run nothing
# For developers:
#   make format        format every C++ file by the root .clang-format
#   make check-format  name the C++ files that differ from it (CI runs this)
# Each target installs only what it uses (scripts/install-deps and its groups).
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
# e.g. CTEST_ARGS="-R board_suite" or CTEST_ARGS=-j8
CTEST_ARGS ?=
MAKEFLAGS += --no-print-directory

.PHONY: all deps format-tool configure build run test format check-format clean

all: build

# The groups of scripts/install-deps the goal needs: none for building and
# running; the suites' checkers for the tests. A goal's value reaches deps
# through configure and build. BUILD_DIR may be relative to this folder or
# absolute.
DEPS_GROUPS :=
test: DEPS_GROUPS := --test

deps:
	@bash scripts/install-deps $(DEPS_GROUPS)

format-tool:
	@bash scripts/install-deps --format

configure: deps
	@cmake -S . -B "$(BUILD_DIR)" $(CMAKE_ARGS) >/dev/null

# The game alone: only make test builds the suites.
build: configure
	@cmake --build "$(BUILD_DIR)" -j$(JOBS) --target plinvoro

run: build
	"$(BUILD_DIR)/app/plinvoro"

test: configure
	@cmake --build "$(BUILD_DIR)" -j$(JOBS)
	QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk \
		ctest --test-dir "$(BUILD_DIR)" --output-on-failure $(CTEST_ARGS)

format: format-tool
	@git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format -i

check-format: format-tool
	@files=$$(git ls-files -- '*.cpp' '*.h') || exit 1; \
	bad=$$(printf '%s\n' "$$files" | while IFS= read -r f; do \
		clang-format "$$f" | cmp -s - "$$f" || echo "  $$f"; done); \
	if [ -n "$$bad" ]; then \
		printf 'These files differ from .clang-format (make format mends them):\n%s\n' "$$bad"; \
		exit 1; \
	fi

clean:
	rm -rf "$(BUILD_DIR)"
