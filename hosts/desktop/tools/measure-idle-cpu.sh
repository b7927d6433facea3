#!/usr/bin/env bash
# Measures how much processor time an idle level costs: starts pawvilla under Xvfb on a fresh
# save, accepts the terms, lets the level settle, then reads the process's CPU time from
# /proc/<pid>/stat over SECONDS seconds (default 30). With a SAVE it plays on a copy of that save
# instead (one whose terms are accepted, e.g. a furnished room with cats seated).
#   hosts/desktop/tools/measure-idle-cpu.sh build/default/hosts/desktop/pawvilla [SECONDS [SAVE]]
set -euo pipefail
game=${1:?path to the pawvilla binary}
seconds=${2:-30}
save=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$save" ]; then
  cp "$save" "$work/save.db"
  : > "$work/script.txt"
else
  echo "2.5 tap AcceptButton" > "$work/script.txt"
fi

XDG_DATA_HOME="$work" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  "$0" $PAWVILLA_MEASURE_ARGS --save "$1/save.db" --script "$1/script.txt" > "$1/out.txt" 2>/dev/null & game=$!
  sleep 8
  ticks=$(getconf CLK_TCK)
  cpu() { awk "{ print \$14 + \$15 }" /proc/$game/stat; }
  before=$(cpu); start=$(date +%s.%N)
  sleep "$2"
  after=$(cpu); end=$(date +%s.%N)
  kill $game; wait $game 2>/dev/null || true
  grep "^scene" "$1/out.txt" | tail -1
  awk -v b="$before" -v a="$after" -v s="$start" -v e="$end" -v t="$ticks" \
    "BEGIN { printf \"idle CPU: %.2f%% of one core over %.0f s (%d ticks)\\n\", 100 * (a - b) / t / (e - s), e - s, a - b }"
' "$game" "$work" "$seconds"
