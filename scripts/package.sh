#!/usr/bin/env bash
# Builds the Debian package build-package/quorvant_VERSION_ARCH.deb: a
# Release build laid out for /usr, with the dependencies dpkg-shlibdeps
# finds. Install it with: sudo apt-get install ./build-package/quorvant_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
if ! dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq dpkg-dev
fi
BUILD_DIR=build-package BUILD_TYPE=Release bash scripts/build.sh -DCMAKE_INSTALL_PREFIX=/usr -DQUORVANT_TESTS=OFF
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/quorvant_*.deb
