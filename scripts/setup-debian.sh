#!/usr/bin/env bash
# Installs what building and testing Quorvant needs on Debian 12.
# Runs apt-get only when a package is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-l10n-tools qt6-tools-dev-tools qt6-tools-dev libgl-dev
  qt6-translations-l10n libqscintilla2-qt6-l10n
  qt6-webengine-dev libqscintilla2-qt6-dev qt6-svg-dev
  libbenchmark-dev
  fonts-liberation breeze-icon-theme
  xvfb xauth
  chromium
  php-cli php-gd php-mbstring libphp-phpmailer
  libcurl4-openssl-dev libssl-dev qtkeychain-qt6-dev libgmime-3.0-dev
  python3-pyftpdlib python3-openssl openssh-server openssh-client
  clang-format php-codesniffer
)
# The browser tests run on Node.js; a machine that has it keeps its own.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
