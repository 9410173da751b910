# The two commands of the README: `make demo` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build

.PHONY: demo test bench deps build-asan build-m32 build-demo build-bench build-fuzz fuzz package screens clean

# What a fresh machine of this kind may lack (Ghostscript renders the demo's and
# the host tests' documents; the print queue tests start a scheduler of their
# own with CUPS; Qt 6 Widgets builds the screen library, Xvfb and xauth give
# its tests a display, the fonts and Qt's translations give its windows their
# faces and Swedish texts, Xlib and its XTEST extension type into the
# windows of other processes in those tests; dpkg-dev finds the Debian
# package's dependencies and lintian looks at the package in its test).
# Installed with apt-get when run as root; otherwise the exact command is
# printed and the run stops.
PACKAGES = g++ g++-multilib cmake make googletest libbenchmark-dev ghostscript \
           cups cups-daemon cups-client libcups2-dev \
           qt6-base-dev qt6-translations-l10n xvfb xauth fonts-dejavu-core libx11-dev libxtst-dev \
           dpkg-dev lintian
deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:$$missing"; \
	    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing >/dev/null || \
	      { apt-get update >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing >/dev/null; }; \
	  else \
	    echo "missing packages:$$missing"; \
	    echo "install them with: sudo apt-get install$$missing"; \
	    exit 1; \
	  fi; \
	fi

# The fuzz targets need clang and its libFuzzer runtime; only `make fuzz`
# installs them.
FUZZ_PACKAGES = clang libclang-rt-dev cmake make
FUZZ_SECONDS ?= 60

build-asan: deps
	cmake -S . -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=Debug -DPLOV_SANITIZE=ON
	cmake --build $(BUILD)/asan -j $(JOBS)

build-m32: deps
	cmake -S . -B $(BUILD)/m32 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS=-m32 -DCMAKE_CXX_FLAGS=-m32
	cmake --build $(BUILD)/m32 -j $(JOBS)

build-demo: deps
	cmake -S . -B $(BUILD)/demo -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)/demo -j $(JOBS)

# 64-bit with the sanitizers first, then the same tests in the 32-bit build.
# The tests never use the display of the session they run in: the screen's
# tests start an X server of their own.
test:
	$(MAKE) build-asan
	env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir $(BUILD)/asan --output-on-failure -j $(JOBS)
	$(MAKE) build-m32
	env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir $(BUILD)/m32 --output-on-failure -j $(JOBS)

# The Debian package of the plain 64-bit build, in $(BUILD)/demo.
package: build-demo
	cmake --build $(BUILD)/demo --target package

build-bench: deps
	cmake -S . -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)/bench -j $(JOBS) --target speed_bench import_bench platform_bench screen_bench phonebook_bench queue_bench

# The speed goals' measurements, each beside its yardstick (docs/performance.md).
bench: build-bench
	$(BUILD)/bench/bin/speed_bench --benchmark_min_time=0.5
	$(BUILD)/bench/bin/import_bench --benchmark_min_time=0.5
	$(BUILD)/bench/bin/phonebook_bench --benchmark_min_time=0.5
	$(BUILD)/bench/bin/queue_bench
	env -u DISPLAY -u WAYLAND_DISPLAY $(BUILD)/bench/bin/screen_bench --benchmark_min_time=0.5 \
	  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

build-fuzz:
	$(MAKE) deps PACKAGES="$(FUZZ_PACKAGES)"
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOV_FUZZ=ON
	cmake --build $(BUILD)/fuzz -j $(JOBS)

# Each target for FUZZ_SECONDS (not part of `make test`); docs/fuzzing.md.
fuzz: build-fuzz
	./fuzz/run.sh $(BUILD)/fuzz $(FUZZ_SECONDS)

demo: build-demo
	./samples/demo.sh $(BUILD)/demo/bin

# The pictures of every dialog in docs/screens, as the screen shows them, on
# an X server of their own; the dialogs met most with the sample phonebook's
# entries and group and a fax job of the sample document.
screens: build-demo
	rm -f docs/screens/*.png
	env -u DISPLAY -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" \
	  $(BUILD)/demo/bin/plovhost screenshots docs/screens samples/kontor.TFD Säljavdelningen samples/sample.pdf

clean:
	rm -rf $(BUILD)
