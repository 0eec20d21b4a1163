#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, for one use of the sources:
#   scripts/setup.sh          building and playing the game (./run)
#   scripts/setup.sh package  and making its Debian packages (./package)
#   scripts/setup.sh test     and every test (./test)
# A package goes on the line of the first use that needs it.
set -euo pipefail
play=(cmake g++ make qt6-base-dev qt6-translations-l10n fonts-liberation2 fonts-ebgaramond)
package=(dpkg-dev debhelper)
test=(googletest libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
      xvfb xauth xdotool imagemagick poppler-utils x11-utils libx11-dev libxtst-dev libxdamage-dev
      devscripts file desktop-file-utils appstream lintian
      dbus at-spi2-core python3-pyatspi clang)
case ${1:-play} in
  play) packages=("${play[@]}") ;;
  package) packages=("${play[@]}" "${package[@]}") ;;
  test) packages=("${play[@]}" "${package[@]}" "${test[@]}") ;;
  *) echo "usage: $0 [package|test]" >&2; exit 2 ;;
esac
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
