#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them, reporting medians.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
BUILD_DIR=build-bench BUILD_TYPE=Release bash scripts/build.sh -DQUORVANT_BENCH=ON -DQUORVANT_TESTS=OFF
for b in build-bench/bench/bench_*; do
  "$b" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true "$@"
done
