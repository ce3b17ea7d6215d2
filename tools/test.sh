#!/usr/bin/env bash
# Builds and runs every test (default preset: release; "sanitize" for ASan/UBSan).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash tools/build.sh "$preset"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
# Under the sanitizers LeakSanitizer's exit-time tracer can crash beside llvmpipe's
# threads after a GL test has passed; such a test gets one more run.
retry=()
[ "$preset" = sanitize ] && retry=(--repeat until-pass:2)
ctest --preset "$preset" "${retry[@]}"
