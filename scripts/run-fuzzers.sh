#!/usr/bin/env bash
# Runs every libFuzzer target in a build folder for a bounded time, starting from the committed corpus.
set -euo pipefail
dir=${1:?build folder}
seconds=${2:-20}
root="$(cd "$(dirname "$0")/.." && pwd)"
status=0
for f in "$dir"/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$root/fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus/." "$work/"
  echo "-- $name for ${seconds}s"
  if ! "$f" -max_total_time="$seconds" -print_final_stats=0 "$work" >"$work.log" 2>&1; then
    tail -n 40 "$work.log"
    status=1
  fi
  rm -rf "$work" "$work.log"
done
exit $status
