# The two commands: `make play` and `make test`. Both install what is missing first.
# `make package` makes the Debian package (build/taltrix_VERSION_ARCH.deb) and
# `make screenshots` the pictures the AppStream metadata shows (build/screenshots).
# `make web` builds the browser version into $(WEB); `make web-serve` serves it locally;
# `make web-figures` measures it.
BUILD ?= build
WEB ?= build-web
JOBS ?= $(shell nproc)

.PHONY: play test package screenshots deps configure build web web-serve web-figures contact-sheet clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@scripts/play $(BUILD)/taltrix $(ARGS)

web: build
	@JOBS=$(JOBS) scripts/build-web $(BUILD) $(WEB)

web-serve: web
	@node scripts/serve-web.mjs $(WEB)

web-figures: web
	@TALTRIX_WEB_SITE=$(WEB) node tests/web/figures.mjs

test: build web
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

package: configure
	@cmake --build $(BUILD) -j $(JOBS) --target taltrix gamedata packaging_files
	@cd $(BUILD) && cpack -G DEB

screenshots: configure
	@cmake --build $(BUILD) -j $(JOBS) --target taltrix gamedata
	@packaging/screenshots.sh $(BUILD)/taltrix $(BUILD)/screenshots

clean:
	rm -rf $(BUILD) $(WEB)
