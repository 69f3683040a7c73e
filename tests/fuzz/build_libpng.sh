#!/usr/bin/env bash
# Builds a static libpng for the fuzz build into $1, once, from Debian's own
# source package, with clang's coverage and sanitizers, so libFuzzer is
# guided through libpng and ASan watches it too. Nothing else is fetched.
set -euo pipefail

prefix=$(realpath -m "$1")
[ -f "$prefix/lib/libpng.a" ] && exit 0

root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(realpath -m "$prefix/../libpng-fuzz-work")
rm -rf "$work"
"$root/tools/unpack-libpng-source.sh" "$work"

flags="-O2 -g -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$work/libpng-src" -B "$work/build" \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF >/dev/null
cmake --build "$work/build" -j2 >/dev/null
cmake --install "$work/build" >/dev/null
rm -rf "$work"
echo "libpng for fuzzing: $prefix"
