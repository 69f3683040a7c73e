#!/usr/bin/env bash
# Builds a static libpng for the fuzz build into $1, once, from Debian's own
# source package, with clang's coverage and sanitizers, so libFuzzer is
# guided through libpng and ASan watches it too. Nothing else is fetched.
set -euo pipefail

prefix=$(realpath -m "$1")
[ -f "$prefix/lib/libpng.a" ] && exit 0

work=$(realpath -m "$prefix/../libpng-fuzz-work")
rm -rf "$work"
mkdir -p "$work/lists/partial"

# A source list for the main suite of the machine's own archive, kept apart
# from the system's apt configuration (as tools/build-libpng-mingw.sh does).
awk '/^URIs:/{print "Types: deb-src"; print; print "Suites: bookworm"; print "Components: main";
  print "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"; exit}' \
  /etc/apt/sources.list.d/debian.sources > "$work/src.sources"
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work" -o "Dir::State::Lists=$work/lists")
apt-get "${apt_opts[@]}" update -qq
(cd "$work" && apt-get "${apt_opts[@]}" source --download-only libpng1.6 >/dev/null)
(cd "$work" && dpkg-source -x libpng1.6_*.dsc libpng-src >/dev/null 2>&1)

flags="-O2 -g -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$work/libpng-src" -B "$work/build" \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF >/dev/null
cmake --build "$work/build" -j2 >/dev/null
cmake --install "$work/build" >/dev/null
rm -rf "$work"
echo "libpng for fuzzing: $prefix"
