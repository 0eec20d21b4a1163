#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the game and the tests need; only what is missing.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-translations-l10n libgl-dev fonts-liberation2 fonts-ebgaramond
          googletest libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
          xvfb xauth xdotool imagemagick poppler-utils x11-utils libx11-dev libxtst-dev libxdamage-dev
          dpkg-dev devscripts file desktop-file-utils appstream lintian
          dbus at-spi2-core python3-pyatspi clang
          orca speech-dispatcher openbox)  # the screen reader's end-to-end test
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
