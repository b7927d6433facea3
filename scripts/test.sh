#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, then builds and runs the whole test suite:
# the format check, the normal build, the sanitizer build (which also proves the core builds
# without the desktop host), and a bounded fuzzing pass when clang is present. Warnings are errors
# in every build here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)

echo "== format (clang-format)"
scripts/check-format.sh

echo "== build and test (default)"
cmake --preset default -DPAWVILLA_WERROR=ON
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

echo "== build and test (address + undefined-behaviour sanitizers, no desktop host)"
cmake --preset sanitize -DPAWVILLA_DESKTOP=OFF -DPAWVILLA_WERROR=ON
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

if command -v clang++ >/dev/null 2>&1 && [ -f fuzz/CMakeLists.txt ]; then
  echo "== fuzzing (bounded)"
  cmake --preset fuzz -DPAWVILLA_WERROR=ON
  cmake --build --preset fuzz -j "$jobs"
  scripts/run-fuzzers.sh build/fuzz "${PAWVILLA_FUZZ_SECONDS:-20}"
fi
echo "All test stages passed."
