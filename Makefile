# Everyday entry points: build, run, test, sanitizer tests, the web build, formatting and
# benchmarks.
# Each target installs what it needs, so a fresh Debian 12 machine only needs `make`.

NPROC := $(shell nproc 2>/dev/null || echo 2)
FORMAT_DIRS := $(wildcard src tests bench)
# The page's JavaScript and the tests' scripts, formatted by prettier (npm; its settings are in
# package.json).
JS_FILES := src/platform/web/ludo-page.js web/sw.js web/index.html $(wildcard tests/web/*.mjs) \
  $(wildcard tests/window/*.mjs)
PRETTIER := node_modules/.bin/prettier

.PHONY: all build run test test-fast asan-test web serve-web serve format format-check bench clean deps

all: build

deps:
	./scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(NPROC)

run: build
	./build/ludo play

# The web build: the headless command line for node (build-web/ludo-cli.js) and the game's
# page for browsers (build-web/index.html, ludo.js, ludo.wasm), with its install icons
# (drawn by the desktop build), font subset, manifest and offline service worker.
web: build
	cmake --preset web
	cmake --build --preset web -j $(NPROC)
	./scripts/web-assets build/ludo build-web

# The browser tests' driver (playwright-core, which uses the system's Chromium) and the
# JavaScript formatter (prettier).
node_modules: package.json package-lock.json
	npm ci --no-audit --no-fund
	touch node_modules

# Serves the page on the loopback for a browser on this computer. WEB_BIND=0.0.0.0 serves it
# to the network too, for a phone on the same network (see the README).
WEB_BIND ?= 127.0.0.1
WEB_PORT ?= 8080
serve-web: web
	@echo "serve-web: open http://$(if $(filter 0.0.0.0,$(WEB_BIND)),<this computer's address>,$(WEB_BIND)):$(WEB_PORT)/ (Ctrl+C stops)"
	python3 -m http.server --bind $(WEB_BIND) --directory build-web $(WEB_PORT)

# The game server with the page on one port: online rooms at /ws, the page at /. SERVE_LISTEN
# sets the address and port (see the README before opening it to a network).
SERVE_LISTEN ?= 127.0.0.1:8091
serve: web
	./build/ludo serve --listen $(SERVE_LISTEN) --web build-web

# The native tests, then the script tests and bench signature through the node build (built
# after the native one, not beside it). Long soak tests (label `soak`) are left out; run
# them with ctest -L soak.
test: build node_modules
	$(MAKE) --no-print-directory web
	ctest --preset release --output-on-failure -j $(NPROC) -LE soak
	ctest --preset web --output-on-failure -j $(NPROC) -LE soak

# The quick tests only (well under a minute): the unit and script tests. Those that start
# processes (label `process`), the simulations (`sim`), the window (`window`), the browser
# and soak tests are left out.
test-fast: build
	ctest --preset release --output-on-failure -j $(NPROC) -L '^(unit|script)$$'

asan-test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(NPROC)
	ctest --preset asan --output-on-failure -j $(NPROC) -LE soak

# The C++ by clang-format, the page's JavaScript by prettier.
format: deps node_modules
	find $(FORMAT_DIRS) \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -r clang-format -i
	$(PRETTIER) --write --log-level warn $(JS_FILES)

format-check: deps node_modules
	find $(FORMAT_DIRS) \( -name '*.cpp' -o -name '*.h' \) -print0 \
	  | xargs -0 -r clang-format --dry-run -Werror
	$(PRETTIER) --check $(JS_FILES)

bench: build
	./build/ludo bench
	if [ -x build/ludo_bench ]; then ./build/ludo_bench; fi

clean:
	rm -rf build build-debug build-asan build-web
