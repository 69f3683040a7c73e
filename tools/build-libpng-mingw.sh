#!/usr/bin/env bash
# Builds a static libpng for the Windows target from Debian's own source
# package (with its security patches) into $1, once. Nothing else is fetched.
set -euo pipefail

prefix=$(realpath -m "$1")
[ -f "$prefix/lib/libpng.a" ] && exit 0

root=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m "$prefix/../libpng-work")
rm -rf "$work"
"$root/tools/unpack-libpng-source.sh" "$work"

cmake -S "$work/libpng-src" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a \
  -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include >/dev/null
cmake --build "$work/build" -j2 >/dev/null
cmake --install "$work/build" >/dev/null
rm -rf "$work"
echo "libpng for Windows: $prefix"
