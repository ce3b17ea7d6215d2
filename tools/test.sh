#!/usr/bin/env bash
# Builds and runs every test (default preset: release; "sanitize" for ASan/UBSan).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash tools/build.sh "$preset"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
ctest --preset "$preset"
