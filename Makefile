# make run: build and start the clock under Wine.  make test: build and run every test.
# make fuzz: build the libFuzzer harnesses with clang and run each (or FUZZ_HARNESSES) FUZZ_SECONDS.
# make perf: CPU, memory and start-up of the real program against a bare window under Wine.
# make dist: the installer and the zip in build/dist, and a check that the release is reproducible.
BUILD  := build
NATIVE := $(BUILD)/native
WIN    := $(BUILD)/win
BENCH  := $(BUILD)/bench
FUZZ   := $(BUILD)/fuzz
DIST   := $(abspath $(BUILD)/dist)
# A second Windows build elsewhere, for the reproducibility check.
WIN_AGAIN := $(BUILD)/reproducible
DEPS   := $(abspath $(BUILD)/deps/mingw)
FUZZ_DEPS := $(abspath $(BUILD)/deps/fuzz)
FUZZ_SECONDS ?= 60

WIN_CONFIGURE = -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH=$(DEPS) -DORLIMO_DIST_DIR=$(DIST)

.PHONY: all setup native win dist test run bench perf fuzz soak clean
all: win native

setup:
	@tools/setup.sh

win: setup
	@tools/build-libpng-mingw.sh $(DEPS)
	cmake -S . -B $(WIN) $(WIN_CONFIGURE) >/dev/null
	cmake --build $(WIN) -j2

dist: win
	cmake --build $(WIN) -j2 --target orlimo_dist
	@dist/check_reproducible.sh $(WIN) $(DIST) $(WIN_AGAIN) $(WIN_CONFIGURE)

native: setup
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug \
	  -DORLIMO_WIN_EXE=$(abspath $(WIN))/orlimo.exe -DORLIMO_DIST_DIR=$(DIST) >/dev/null
	cmake --build $(NATIVE) -j2

test: win native dist
	ctest --test-dir $(NATIVE) --output-on-failure

run: win
	@tools/run.sh $(WIN)/orlimo.exe

bench: setup
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DORLIMO_SANITIZE=OFF -DORLIMO_BENCH=ON >/dev/null
	cmake --build $(BENCH) -j2 --target orlimo_bench
	$(BENCH)/bench/orlimo_bench

# The real program against a bare layered window under Wine: CPU, memory,
# start-up. PERF_SECONDS per program and mode (40), PERF_ROUNDS rounds (1).
perf: win
	PYTHONDONTWRITEBYTECODE=1 python3 tools/perf/measure.py $(abspath $(WIN)) $(abspath $(BUILD))/perf \
	  $(or $(PERF_SECONDS),40) $(or $(PERF_ROUNDS),1)

# clang, with libpng built from Debian's source with the same instrumentation.
fuzz:
	@tools/setup.sh --fuzz
	@tests/fuzz/build_libpng.sh $(FUZZ_DEPS)
	cmake -S . -B $(FUZZ) -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLIMO_FUZZ=ON -DCMAKE_PREFIX_PATH=$(FUZZ_DEPS) >/dev/null
	cmake --build $(FUZZ) -j2 --target orlimo_fuzzers
	tests/fuzz/run_fuzzers.sh $(FUZZ) $(FUZZ_SECONDS) $(FUZZ_HARNESSES)

# Two weeks of clock time by default; SOAK_HOURS=6 make soak for a short run.
soak: win
	PYTHONDONTWRITEBYTECODE=1 python3 tests/soak/soak.py $(abspath $(WIN)) $(abspath $(BUILD))/soak

clean:
	rm -rf $(NATIVE) $(WIN) $(BENCH) $(FUZZ) $(DIST) $(WIN_AGAIN)
