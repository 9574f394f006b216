#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with AddressSanitizer and UBSan) and
# runs each for the given number of seconds (default 30), starting from the
# committed seed corpus. New inputs found go to build-fuzz/corpus/, not into
# the repository. A longer run: scripts/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

scripts/setup.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" >/dev/null

for target in ReadBackFuzzer ComposeFuzzer; do
  seeds=fuzz/corpus/$target
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "fuzz: $target for ${seconds}s from $(ls "$seeds" | wc -l) seeds" >&2
  # -error_exitcode makes any finding fail the run; the log keeps the stats.
  build-fuzz/fuzz/$target "$corpus" "$seeds" -max_total_time="$seconds" -print_final_stats=1 \
    -error_exitcode=77 -artifact_prefix="build-fuzz/$target-" 2> "build-fuzz/$target.log" || {
      tail -40 "build-fuzz/$target.log" >&2
      echo "fuzz: $target found a failure; the input is in build-fuzz/$target-*" >&2
      exit 1
    }
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "build-fuzz/$target.log" | sed "s/^/fuzz: $target /" >&2
done
