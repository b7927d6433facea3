#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds the game and starts it.
# Any arguments are passed to the game (see: scripts/play.sh --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target pawvilla pawvilla-cli
exec build/default/hosts/desktop/pawvilla "$@"
