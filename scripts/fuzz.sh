#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
command -v clang++ >/dev/null || { sudo_cmd=""; [ "$(id -u)" -eq 0 ] || sudo_cmd=sudo; $sudo_cmd apt-get install -y -qq clang libclang-rt-14-dev; }
BUILD_DIR=build-fuzz bash scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ -DQUORVANT_FUZZ=ON -DQUORVANT_TESTS=OFF
mkdir -p build-fuzz/corpus
cp examples/*.qvt build-fuzz/corpus/ 2>/dev/null || true
for f in build-fuzz/fuzz/fuzz_*; do
  "$f" -max_total_time="${SECONDS_PER_TARGET:-60}" -max_len=65536 build-fuzz/corpus
done
