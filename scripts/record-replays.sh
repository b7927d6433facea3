#!/usr/bin/env bash
# Records the sessions under tests/replays again, after a change that is meant to alter the game's
# rules (the replay test then fails, naming the session and the first stored key that differs).
# Each NAME.script is a `pawvilla-cli run` script whose "# run:" line holds the run's options; it
# becomes NAME.rec (the recording) and NAME.save.json (the save the session ends with).
#   scripts/record-replays.sh [path/to/pawvilla-cli]    (default: build/default/hosts/cli/pawvilla-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/default/hosts/cli/pawvilla-cli}")
[ -x "$cli" ] || { echo "no pawvilla-cli at $cli: build first (cmake --build --preset default)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TZ=UTC XDG_DATA_HOME="$tmp/xdg" HOME="$tmp/home" PAWVILLA_ASSETS="$PWD/assets"
for script in tests/replays/*.script; do
  name=${script%.script}
  save="$tmp/$(basename "$name").db"
  read -r -a options <<<"$(sed -n 's/^# run: //p' "$script")"
  "$cli" run --save "$save" "${options[@]}" --script "$script" --record "$name.rec" >/dev/null 2>"$tmp/log" ||
    { cat "$tmp/log" >&2; echo "the session $script no longer plays: mend its script" >&2; exit 1; }
  "$cli" prefs dump --save "$save" >"$name.save.json"
  echo "recorded $name.rec ($(stat -c %s "$name.rec") bytes)"
done
