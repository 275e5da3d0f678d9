# The two commands of the README: `make run` and `make test`. Both set up what a fresh Debian 12
# machine lacks (only what is missing), configure and build; then start the program or run every test.

PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev libgmock-dev \
            libbenchmark-dev libglpk-dev libxcb1-dev libfontconfig-dev xvfb xauth fonts-dejavu-core poppler-utils \
            desktop-file-utils shared-mime-info xdg-utils
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
RUN_DIR := $(CURDIR)/run

.PHONY: run test bench deps build-release build-dev clean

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

bench: build-release
	@for b in build/release/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
