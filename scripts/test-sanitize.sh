#!/usr/bin/env bash
# Builds Quorvant with AddressSanitizer and UndefinedBehaviorSanitizer into
# BUILD_DIR (default: build-sanitize) and runs the whole test suite on it.
# Any memory error, leak or undefined behaviour fails the test it happens
# in; the leaks of the browser engine and the font library listed in
# tests/sanitizer/lsan.supp are not ours and are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
(cd tests/browser && npm ci --no-audit --no-fund --silent)
export BUILD_DIR="${BUILD_DIR:-build-sanitize}"
bash scripts/build.sh -DQUORVANT_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 1200
