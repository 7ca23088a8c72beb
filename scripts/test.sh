#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test, optimised and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
for preset in release asan; do
  cmake --preset "$preset"
  cmake --build "build/$preset" -j"$(nproc)"
  ctest --preset "$preset"
done
