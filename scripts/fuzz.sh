#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer; AddressSanitizer and
# UndefinedBehaviorSanitizer over the whole library) and runs each in turn
# for SECONDS_PER_TARGET seconds (default 60). TARGETS chooses some of them.
# Inputs that fail are kept in build-fuzz/findings/TARGET/; once the fault
# is fixed, put each into tests/fuzz/regressions/TARGET/, where the tests
# run it every time. Exits 1 when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh

# The fuzz build's own compiler and runtime.
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

BUILD_DIR=build-fuzz bash scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ -DQUORVANT_FUZZ=ON \
  -DQUORVANT_TESTS=OFF -DQUORVANT_GUI=OFF

# Seeds: the valid files of the repository that each target reads.
seeds() {
  case "$1" in
    project_reader|generators) ls examples/*.qvt tests/core/fixtures/pages/*.qvt ;;
    key_value) ls tests/core/fixtures/pages/presets_m0.qvt ;;
    list_files) ls data/*.dat data/templates/lists/*.men tests/core/fixtures/home/templates/lists/*.men ;;
  esac
  ls -d "tests/fuzz/corpus/$1"/* 2>/dev/null || true
}

found=0
for target in ${TARGETS:-project_reader key_value comma_text list_files generators}; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus" "build-fuzz/findings/$target" build-fuzz/logs
  seeds "$target" | while read -r f; do cp "$f" "$corpus/"; done
  case "$target" in project_reader|generators) max_len=32768 ;; *) max_len=8192 ;; esac
  echo "== fuzz_$target for ${SECONDS_PER_TARGET:-60} s"
  if ! "build-fuzz/fuzz/fuzz_$target" -max_total_time="${SECONDS_PER_TARGET:-60}" -max_len="$max_len" \
      -timeout=30 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target/" "$corpus" \
      > "build-fuzz/logs/$target.log" 2>&1; then
    found=1
    echo "   FOUND something: see build-fuzz/logs/$target.log and build-fuzz/findings/$target/"
  fi
  grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+.*DONE)" "build-fuzz/logs/$target.log" | sed 's/^/   /' || true
done
exit "$found"
