#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer) and runs each for SECONDS (default 10), all at once,
# seeded from the JSON files under assets/, from deep and looping inputs that
# tools/fuzz_deep_seeds.py writes, and from the inputs kept in tests/fuzz/regressions/.
# An input that fails is written to build/fuzz/runs/<target>/crashes/; once mended, keep it in
# tests/fuzz/regressions/<target>/ so the normal test suite runs it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
bash tools/build.sh fuzz
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
out=build/fuzz/runs
rm -rf "$out"
pids=() names=()
while read -r name seeds; do
  corpus="$out/$name/corpus"
  mkdir -p "$corpus" "$out/$name/crashes"
  [ "$seeds" = - ] || find "assets/$seeds" -name '*.json' -exec cp {} "$corpus/" \;
  python3 tools/fuzz_deep_seeds.py "$name" "$corpus"
  kept=()
  [ -d "tests/fuzz/regressions/$name" ] && kept=("tests/fuzz/regressions/$name")
  "build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$out/$name/crashes/" "$corpus" "${kept[@]}" >"$out/$name/log.txt" 2>&1 &
  pids+=($!) names+=("$name")
done <build/fuzz/fuzz_targets.txt

failed=0
for i in "${!pids[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz_$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name/log.txt" | grep -o '[0-9]*$') runs, no failure"
  else
    failed=1
    echo "fuzz_$name FAILED; input kept in $out/$name/crashes/:"
    tail -n 40 "$out/$name/log.txt"
  fi
done
exit "$failed"
