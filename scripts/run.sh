#!/usr/bin/env bash
# Installs the dependencies, builds Quorvant and starts it on the given
# project (or a new document). Where there is no display it writes the page
# of the project (by default the example in examples/) with the command-line
# tool instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
export BUILD_DIR="${BUILD_DIR:-build}"
bash scripts/build.sh
bin="$BUILD_DIR/bin"

if [ -x "$bin/quorvant" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$bin/quorvant" "$@"
fi

project="${1:-examples/kontakt.qvt}"
out="${OUT:-$PWD/$(basename "${project%.*}").html}"
"$bin/quorvant-cli" page "$project" -o "$out"
echo "No desktop session: wrote the page of $project to $out"
