#!/usr/bin/env bash
# Installs the dependencies, builds Quorvant and starts it on the given
# project (or a new document). Where there is no display it writes the page
# of the project (by default the example in examples/) with the command-line
# tool instead, into the folder the script was started from. Paths on the
# command line are taken from that folder, too.
set -euo pipefail
start_dir="$PWD"
cd "$(dirname "$0")/.."
root="$PWD"
bash scripts/setup-debian.sh
export BUILD_DIR="${BUILD_DIR:-build}"
bash scripts/build.sh
case "$BUILD_DIR" in
  /*) bin="$BUILD_DIR/bin" ;;
  *) bin="$root/$BUILD_DIR/bin" ;;
esac

# A relative path names a file of the folder the script was started from.
args=()
for arg in "$@"; do
  case "$arg" in
    -*|/*) ;;
    *) arg="$start_dir/$arg" ;;
  esac
  args+=("$arg")
done
cd "$start_dir"

if [ -x "$bin/quorvant" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$bin/quorvant" ${args[@]+"${args[@]}"}
fi

project="${args[0]:-$root/examples/kontakt.qvt}"
out="${OUT:-$start_dir/$(basename "${project%.*}").html}"
"$bin/quorvant-cli" page "$project" -o "$out"
echo "No desktop session: wrote the page of $project to $out"
