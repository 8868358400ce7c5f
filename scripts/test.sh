#!/usr/bin/env bash
# Installs the dependencies, checks the code style, builds Quorvant and runs
# all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
# The code style first: a finding fails before the long build.
bash scripts/check-style.sh
(cd tests/browser && npm ci --no-audit --no-fund --silent)
(cd tests/server && npm ci --no-audit --no-fund --silent)
export BUILD_DIR="${BUILD_DIR:-build}"
bash scripts/build.sh
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
