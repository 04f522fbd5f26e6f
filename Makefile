# The whole set-up on a fresh Debian 12 machine:
#   make run    install what is missing, configure, build, start the game
#   make test   install what is missing, configure, build, run every suite
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
# e.g. CTEST_ARGS="-R board_suite" or CTEST_ARGS=-j8
CTEST_ARGS ?=
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	./$(BUILD_DIR)/app/plinvoro

test: build
	QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk \
		ctest --test-dir $(BUILD_DIR) --output-on-failure $(CTEST_ARGS)

clean:
	rm -rf $(BUILD_DIR)
