#!/usr/bin/env bash
# Fails when any tracked C++ file differs from the checked-in .clang-format style, and names each
# one. Fix with: clang-format -i FILE (or scripts/check-format.sh --fix for the whole tree).
# CLANG_FORMAT picks another binary; the style is pinned to the clang-format of Debian 12 (14).
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "check-format: '$clang_format' not found; install it with scripts/install-deps.sh" >&2
  exit 2
fi

# Other versions break some lines differently: say so, so a difference is not taken for a fault.
version=$("$clang_format" --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
if [ "$version" != "14" ]; then
  echo "check-format: note: $clang_format is version ${version:-unknown}; the tree is kept with version 14" >&2
fi

mode=(--dry-run --Werror)
if [ "${1:-}" = "--fix" ]; then
  mode=(-i)
fi

# Only the files git tracks: build folders and scratch files never count.
if ! git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' '*.inl' |
  xargs -0 -r -P "$(nproc)" -n 40 "$clang_format" "${mode[@]}" --style=file; then
  echo "check-format: the files above differ from .clang-format; run scripts/check-format.sh --fix" >&2
  exit 1
fi
