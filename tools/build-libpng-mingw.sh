#!/usr/bin/env bash
# Builds a static libpng for the Windows target from Debian's own source
# package (with its security patches) into $1, once. Nothing else is fetched.
set -euo pipefail

prefix=$(realpath -m "$1")
[ -f "$prefix/lib/libpng.a" ] && exit 0

root=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m "$prefix/../libpng-work")
rm -rf "$work"
mkdir -p "$work/lists/partial"

# A source list for the main suite of the machine's own archive, kept apart
# from the system's apt configuration.
awk '/^URIs:/{print "Types: deb-src"; print; print "Suites: bookworm"; print "Components: main";
  print "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"; exit}' \
  /etc/apt/sources.list.d/debian.sources > "$work/src.sources"
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work" -o "Dir::State::Lists=$work/lists")
apt-get "${apt_opts[@]}" update -qq
(cd "$work" && apt-get "${apt_opts[@]}" source --download-only libpng1.6 >/dev/null)
(cd "$work" && dpkg-source -x libpng1.6_*.dsc libpng-src >/dev/null 2>&1)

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
