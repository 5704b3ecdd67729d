# Everyday entry points: build, run, test, sanitizer tests, the web build, formatting and
# benchmarks.
# Each target installs what it needs, so a fresh Debian 12 machine only needs `make`.

NPROC := $(shell nproc 2>/dev/null || echo 2)
FORMAT_DIRS := $(wildcard src tests bench)

.PHONY: all build run test asan-test web format format-check bench clean deps

all: build

deps:
	./scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(NPROC)

run: build
	./build/ludo play

# The headless command line built for node (build-web/ludo-cli.js).
web: deps
	cmake --preset web
	cmake --build --preset web -j $(NPROC)

# The native tests, then the script tests and bench signature through the node build (built
# after the native one, not beside it). Long soak tests (label `soak`) are left out; run
# them with ctest -L soak.
test: build
	$(MAKE) --no-print-directory web
	ctest --preset release --output-on-failure -j $(NPROC) -LE soak
	ctest --preset web --output-on-failure -j $(NPROC) -LE soak

asan-test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(NPROC)
	ctest --preset asan --output-on-failure -j $(NPROC) -LE soak

format: deps
	find $(FORMAT_DIRS) \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -r clang-format -i

format-check: deps
	find $(FORMAT_DIRS) \( -name '*.cpp' -o -name '*.h' \) -print0 \
	  | xargs -0 -r clang-format --dry-run -Werror

bench: build
	./build/ludo bench
	if [ -x build/ludo_bench ]; then ./build/ludo_bench; fi

clean:
	rm -rf build build-debug build-asan build-web
