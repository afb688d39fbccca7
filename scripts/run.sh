#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game (see `--help`).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build >/dev/null
cmake --build build --target ninefold
exec ./build/app/ninefold "$@"
