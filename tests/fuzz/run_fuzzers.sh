#!/usr/bin/env bash
# Runs every harness built in $1 (the fuzz build), or only those named after
# $2, for $2 seconds each, one after another, from the committed seeds in
# tests/fuzz/corpus/<harness>.
# New inputs go to $1/corpus/<harness>, failures to $1/artifacts/<harness>/.
# FUZZ_RUNS=n stops each harness after n runs instead.
set -euo pipefail

build=$(realpath "$1")
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
here=$(cd "$(dirname "$0")" && pwd)
failed=()

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for fuzzer in "$build"/tests/fuzz/orlimo_fuzz_*; do names+=("${fuzzer##*/orlimo_fuzz_}"); done
fi

for name in "${names[@]}"; do
  fuzzer=$build/tests/fuzz/orlimo_fuzz_$name
  corpus=$build/corpus/$name
  artifacts=$build/artifacts/$name
  log=$build/logs/$name.log
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  # One decoded picture may take 32 MB (MaxPngPixels), and no allocation
  # above that is expected; everything else stays far below.
  options=(-rss_limit_mb=1024 -malloc_limit_mb=64 -timeout=10 -print_final_stats=1
           -artifact_prefix="$artifacts/")
  # libpng's default handler prints every refused file on stderr: closed
  # here (libFuzzer and the sanitizers keep their own copy of it); the
  # replay of a saved input shows the failed check's message.
  [ "$name" = frame_image ] && options+=(-max_len=32768 -dict="$here/png.dict" -close_fd_mask=2)
  if [ -n "${FUZZ_RUNS:-}" ]; then options+=(-runs="$FUZZ_RUNS"); else options+=(-max_total_time="$seconds"); fi

  echo "fuzz: $name (log: $log)"
  if ! nice "$fuzzer" "${options[@]}" "$corpus" "$here/corpus/$name" >"$log" 2>&1; then
    failed+=("$name")
    tail -n 40 "$log"
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' "$log" |
    sed "s/^/  /" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failures in ${failed[*]}; inputs in $build/artifacts/" >&2
  exit 1
fi
