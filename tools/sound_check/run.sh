#!/usr/bin/env bash
# Plays the sound bank through the real Windows wave output under Wine and
# checks what comes out: with ALSA's file sink every stream must be the
# bank's data byte for byte; with no wave device every start fails with the
# device's own text, the notice shows once and the ticks go on meanwhile.
# Usage: tools/sound_check/run.sh [build-dir] [display]   (defaults build/win-sound-check :91)
# Everything Wine writes goes into a scratch folder; the real home is never touched.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build/win-sound-check}")
display=${2:-:91}
deps=$root/build/deps/mingw
scratch=$(mktemp -d /tmp/orlimo-sound-check.XXXXXX)

"$root/tools/build-libpng-mingw.sh" "$deps" >/dev/null
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$deps" \
  -DPNG_LIBRARY="$deps/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$deps/include" >/dev/null
cmake --build "$build" --target orlimo_core -j2 >/dev/null
x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -Wall -Wextra -Werror \
  -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -I"$root/src" \
  -municode -static -static-libgcc -static-libstdc++ \
  "$root/tools/sound_check/sound_check_win.cpp" \
  "$root/src/platform/message_only_window_win.cpp" "$root/src/alarms/wave_output_win.cpp" \
  "$root/src/alarms/sound_failure_notice_win.cpp" "$root/src/platform/wide_text_win.cpp" \
  "$build/src/liborlimo_core.a" -lwinmm -o "$scratch/sound_check.exe"

export DISPLAY=$display WINEPREFIX=$scratch/prefix HOME=$scratch/home WINEARCH=win64 WINEDEBUG=-all \
       WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME" "$scratch/capture"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  [ -n "${ORLIMO_KEEP_SCRATCH:-}" ] && echo "scratch kept in $scratch" || rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
wineboot --init >/dev/null 2>&1
wineserver -p 2>/dev/null || true  # keep it warm between the runs

# A virtual desktop: without a window manager Wine stalls 2 s whenever a
# window is withdrawn, which would hide whether the ticks go on.
run() { timeout 120 wine explorer /desktop=soundcheck,1280x1024 "$scratch/sound_check.exe" 2>/dev/null | tr -d '\r'; }

cat > "$HOME/.asoundrc" <<ASOUND
pcm.!default { type file slave.pcm "null" file "$scratch/capture/snd_%r_%c_%b.raw" format "raw" truncate false }
ASOUND
run > "$scratch/with-device.txt"
rm "$HOME/.asoundrc"
run > "$scratch/no-device.txt"

/usr/bin/python3 - "$root" "$scratch" <<'PY'
import glob, os, re, sys
root, scratch = sys.argv[1], sys.argv[2]
failures = []
def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok: failures.append(what)

data = {os.path.basename(p)[:-4]: open(p, 'rb').read()[44:] for p in glob.glob(root + '/assets/sounds/*.wav')}
out = open(scratch + '/with-device.txt').read()
print(out)
starts = re.findall(r'^start (\S+) (ok|failed)', out, re.M)
check(starts == [('Click', 'ok'), ('AlarmRing', 'ok'), ('HourBeep', 'ok'), ('Hour13', 'ok')],
      'with a device: click, alarm ring, hour beep and hour 13 started once each')
check('finished' in out and 'reports on ui thread 4, elsewhere 0' in out,
      'every end reported on the user-interface thread')
restarts = int(re.search(r'^alarm starts while it played (\d+)', out, re.M).group(1))
check(restarts > 0, f'alarm started again {restarts} times while it played')
check('most playing at once 2' in out, 'alarm and beep played at the same time')
captured = {}
for path in sorted(glob.glob(scratch + '/capture/*')):
    stream = open(path, 'rb').read()
    names = [n for n, d in data.items() if d == stream]
    print(f'  {os.path.basename(path)}: {len(stream)} bytes = {names}')
    for n in names: captured[n] = captured.get(n, 0) + 1
check(captured == {'click': 1, 'alarm_ring': 1, 'hour_beep': 1, 'hour13': 1},
      'captured streams are the click, alarm ring, hour beep and hour 13 data byte for byte, once each')

out = open(scratch + '/no-device.txt').read()
print(out)
texts = re.findall(r'^start \S+ failed at \S+: (.*)$', out, re.M)
check(len(texts) > 3 and len(set(texts)) == 1 and not re.search(r'^start \S+ ok', out, re.M),
      f'with no device every start fails with one text ({len(texts)} starts)')
notices = re.findall(r'^notice "(.*)"$', out, re.M)
check(bool(texts) and notices == ['Orlimo cannot play sounds: ' + texts[0]] and 'notices 1' in out,
      'one notice, with the device text')
check('ticks while notice open 10' in out and 'finished' in out, 'the ticks go on while the notice is open')
sys.exit(1 if failures else 0)
PY
