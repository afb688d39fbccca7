#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game (see `--help`).
# Set-up and build report on standard error, so that the game's own output (--list-ui) stays apart.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build >&2
cmake --build build --target ninefold >&2
exec ./build/app/ninefold "$@"
