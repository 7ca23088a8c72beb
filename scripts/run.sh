#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it (headless when there is no display).
# Options are passed on to the game: bash scripts/run.sh --help
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build build/release -j"$(nproc)"
exec build/release/app/bankgame "$@"
