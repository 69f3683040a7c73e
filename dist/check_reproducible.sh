#!/usr/bin/env bash
# Makes the release a second time in another build folder and compares the
# exe, the installer and the zip byte for byte with the first: the release is
# reproducible only if where it was built leaves no trace in it.
# Usage: check_reproducible.sh FIRST_BUILD FIRST_DIST SECOND_BUILD CMAKE_ARGS...
set -euo pipefail

first=$1
first_dist=$2
second=$3
shift 3

cmake -S "$(dirname "$0")/.." -B "$second" "$@" -DORLIMO_DIST_DIR="$(realpath -m "$second/dist")" >/dev/null
cmake --build "$second" -j2 --target orlimo_dist >/dev/null

same() {
  if ! cmp -s "$1" "$2"; then
    echo "dist: $1 and $2 differ:" >&2
    cmp -l "$1" "$2" | head -5 >&2 || true
    exit 1
  fi
  echo "dist: $(basename "$1") is the same byte for byte when built in $second" \
       "($(stat -c %s "$1") bytes, sha256 $(sha256sum "$1" | cut -c1-16))"
}
same "$first/orlimo.exe" "$second/orlimo.exe"
for again in "$second"/dist/*.exe "$second"/dist/*.zip; do
  same "$first_dist/$(basename "$again")" "$again"
done
