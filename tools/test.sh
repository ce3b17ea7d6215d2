#!/usr/bin/env bash
# Builds and runs every test (default preset: release; "sanitize" for ASan/UBSan).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash tools/build.sh "$preset"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
if [ "$preset" = sanitize ]; then
  # LeakSanitizer's exit-time tracer crashes beside llvmpipe's threads when the athlete's
  # screenshot test exits, so that test runs on its own without the leak check.
  ctest --preset "$preset" -E '^PlayerScreenshot\.'
  ASAN_OPTIONS=detect_leaks=0 ctest --preset "$preset" -R '^PlayerScreenshot\.' -j 1
else
  ctest --preset "$preset"
fi
