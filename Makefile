# The two commands of the README: `make run` and `make test`. Both set up what a fresh Debian 12
# machine lacks (only what is missing), configure and build; then start the program or run every test.

PACKAGES := cmake ninja-build g++ lld qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev libgtest-dev libgmock-dev \
            libbenchmark-dev libglpk-dev libzip-dev pkg-config libxcb1-dev libxcb-damage0-dev libfontconfig-dev xvfb xauth fonts-dejavu-core poppler-utils \
            desktop-file-utils shared-mime-info xdg-utils python3 appstream groff-base \
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
RUN_DIR := $(CURDIR)/run

.PHONY: run test lint bench deps build-release build-dev clean fuzz fuzz-deps package \
        translations-update

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build-release: deps
	cmake --preset release
	cmake --build --preset release

build-dev: deps
	cmake --preset dev
	cmake --build --preset dev

# The program reads sr.dat from its working folder; start it in one that holds the starter database
# (kept when it exists, so foods typed in earlier are not replaced).
run: build-release
	@mkdir -p $(RUN_DIR)
	@[ -f $(RUN_DIR)/sr.dat ] || cp data/sr.dat $(RUN_DIR)/sr.dat
	cd $(RUN_DIR) && $(CURDIR)/build/release/src/dietorix

test: build-dev
	QT_QPA_PLATFORM=offscreen ctest --preset dev -j$$(nproc)

# clang-format and clang-tidy over every C++ file (tools/lint); .ci/run runs it after the tests.
LINT_PACKAGES := clang-format clang-tidy
lint: build-dev
	@$(MAKE) --no-print-directory deps PACKAGES="$(LINT_PACKAGES)"
	tools/lint build/dev

# The Debian package: the programs alone, hardened, installed under /usr, put together by CPack
# with the dependencies dpkg-shlibdeps finds; then checked as Debian checks packages.
PACKAGE_PACKAGES := dpkg-dev file appstream lintian
package: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGE_PACKAGES)"
	cmake --preset package
	cmake --build --preset package
	rm -f build/package/dietorix_*.deb
	cd build/package && cpack -G DEB
	appstreamcli validate --no-net build/package/package/org.dietorix.Dietorix.metainfo.xml
	lintian --fail-on error,warning build/package/dietorix_*.deb
	@ls build/package/dietorix_*.deb

# Refreshes translations/*.ts from the sources (lupdate): new texts come in unfinished, texts no
# longer in the sources go.
translations-update: deps
	cmake --preset dev
	cmake --build --preset dev --target update_translations

bench: build-release
	@for b in build/release/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

# Fuzzing the parsers with libFuzzer: only `make fuzz` needs clang and its fuzzer runtime, and it
# builds the core alone (no Qt). Each harness runs FUZZ_SECONDS over its seed corpus
# (fuzz/corpus/NAME, read only) and a working corpus in the build folder; what it finds lands in
# fuzz/findings/NAME/ (kept out of git). An input that runs 10 s is a finding, 1 s for Balance
# Exactly, whose every command must end within a second.
FUZZ_PACKAGES := cmake ninja-build libglpk-dev libzip-dev pkg-config clang libclang-rt-14-dev
FUZZ_SECONDS ?= 600
FUZZ_HARNESSES := dtx_reader menu_record ini_roundtrip food_line height_weight birth_date \
  exact_balance food_table
FUZZ_BUILD := $(CURDIR)/build/fuzz

fuzz-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"

fuzz: fuzz-deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIETORIX_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j3
	@failed=""; for h in $(FUZZ_HARNESSES); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$h fuzz/findings/$$h; \
	  echo "== $$h: $(FUZZ_SECONDS) s"; \
	  timeout=10; [ $$h = exact_balance ] && timeout=1; \
	  ( $(FUZZ_BUILD)/fuzz/$${h}_fuzz $(FUZZ_BUILD)/corpus/$$h fuzz/corpus/$$h \
	      -max_total_time=$(FUZZ_SECONDS) -timeout=$$timeout -rss_limit_mb=2048 -print_final_stats=1 \
	      -artifact_prefix=fuzz/findings/$$h/ 2>&1; echo $$? > $(FUZZ_BUILD)/$$h.status ) \
	    | tee $(FUZZ_BUILD)/$$h.log | grep --line-buffered -v 'NEW\|REDUCE'; \
	  [ "$$(cat $(FUZZ_BUILD)/$$h.status)" = 0 ] || failed="$$failed $$h"; \
	done; \
	if [ -n "$$failed" ]; then echo "Findings in:$$failed (see fuzz/findings/)"; exit 1; fi

clean:
	rm -rf build
