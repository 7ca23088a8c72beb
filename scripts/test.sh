#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test, optimised and under the sanitizers.
# Each step's wall time goes to standard error, so a slow CI run shows where it went.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
step() {
  local start=$SECONDS
  "$@"
  echo "test.sh: $* took $((SECONDS - start)) s" >&2
}
for preset in release asan; do
  step cmake --preset "$preset"
  step cmake --build "build/$preset" -j"$(nproc)"
  step ctest --preset "$preset"
done
