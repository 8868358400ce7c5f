#!/usr/bin/env bash
# Builds Quorvant with AddressSanitizer and UndefinedBehaviorSanitizer into
# BUILD_DIR (default: build-sanitize) and runs the whole test suite on it.
# Any memory error, leak or undefined behaviour fails the test it happens
# in. The sanitizer options of each test are set by CMake (see the
# top-level CMakeLists.txt and tests/gui/CMakeLists.txt): the leaks of the
# browser engine and the font library listed in tests/sanitizer/lsan.supp
# are not ours and are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
(cd tests/browser && npm ci --no-audit --no-fund --silent)
(cd tests/server && npm ci --no-audit --no-fund --silent)
export BUILD_DIR="${BUILD_DIR:-build-sanitize}"
bash scripts/build.sh -DQUORVANT_SANITIZE=ON
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 1200
