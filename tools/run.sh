#!/usr/bin/env bash
# Builds the game and runs it; arguments go to the game (e.g. --scene level1).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh release
exec build/release/athlete "$@"
