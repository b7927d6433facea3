#!/usr/bin/env bash
# Measures how much processor time an idle level costs: starts pawvilla under Xvfb, lets the
# level settle for 8 s, then reads the process's CPU time (all its threads, the GL driver's
# included) from /proc/<pid>/stat over SECONDS seconds. Without a save it plays a fresh one and
# accepts the terms; with SAVE it plays on a copy of that save (one whose terms are accepted);
# with --cats N on a furnished room with N cats seated, made by make-furnished-save from the
# build folder. With --runs K it measures K times and prints the median as well.
#   hosts/desktop/tools/measure-idle-cpu.sh build/default/hosts/desktop/pawvilla [SECONDS [SAVE]]
#   hosts/desktop/tools/measure-idle-cpu.sh build/default/hosts/desktop/pawvilla --cats 5 --runs 3
# Each run also prints the game's own count of frames run and painted over its whole life (the
# start-up included) and how the painted ones were drawn.
# PAWVILLA_MEASURE_ARGS adds options to the game (e.g. --software).
set -euo pipefail
game=${1:?path to the pawvilla binary}
shift
seconds=30
save=
cats=
runs=1
positional=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cats) cats=${2:?--cats N}; shift 2 ;;
    --runs) runs=${2:?--runs K}; shift 2 ;;
    --seconds) seconds=${2:?--seconds S}; shift 2 ;;
    --save) save=${2:?--save FILE}; shift 2 ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *)
      if [ $positional -eq 0 ]; then seconds=$1; else save=$1; fi
      positional=$((positional + 1)); shift ;;
  esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$cats" ]; then
  maker=$(dirname "$game")/../../bench/make-furnished-save
  [ -x "$maker" ] || { echo "make-furnished-save not found beside the build ($maker)" >&2; exit 2; }
  "$maker" "$work/made.db" "$cats" >/dev/null
  save=$work/made.db
fi

results=()
for run in $(seq 1 "$runs"); do
  rm -rf "$work/run" && mkdir -p "$work/run"
  if [ -n "$save" ]; then
    cp "$save" "$work/run/save.db"
    : > "$work/run/script.txt"
  else
    echo "2.5 tap AcceptButton" > "$work/run/script.txt"
  fi
  line=$(XDG_DATA_HOME="$work/run" XDG_STATE_HOME="$work/run" SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    "$0" $PAWVILLA_MEASURE_ARGS --save "$1/save.db" --script "$1/script.txt" > "$1/out.txt" 2>&1 & game=$!
    sleep 8
    ticks=$(getconf CLK_TCK)
    cpu() { awk "{ print \$14 + \$15 }" /proc/$game/stat; }
    before=$(cpu); start=$(date +%s.%N)
    sleep "$2"
    after=$(cpu); end=$(date +%s.%N)
    kill $game; wait $game 2>/dev/null || true
    awk -v b="$before" -v a="$after" -v s="$start" -v e="$end" -v t="$ticks" \
      "BEGIN { printf \"%.2f %.0f %d\", 100 * (a - b) / t / (e - s), e - s, a - b }"
  ' "$game" "$work/run" "$seconds")
  read -r percent span used <<< "$line"
  results+=("$percent")
  scene=$(grep "^scene" "$work/run/out.txt" | tail -1 || true)
  frames=$(grep -o "frames: .*" "$work/run/out.txt" | tail -1 || true)
  echo "idle CPU: ${percent}% of one core over ${span} s (${used} ticks); ${scene}; ${frames}"
done
if [ "$runs" -gt 1 ]; then
  median=$(printf '%s\n' "${results[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
  echo "median of ${runs}: ${median}% of one core"
fi
