#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package with the sources' one command, in its own build folder, as a packager
# naming MAINTAINER would, then unpacks it into OUT_DIR/root as dpkg would install it.
# Usage: build_package.sh SOURCE_DIR BUILD_DIR OUT_DIR MAINTAINER
set -euo pipefail
source=$1 build=$2 out=$3 maintainer=$4
rm -rf "$out"
mkdir -p "$out"
rm -f "$build"/zok_*.deb
if ! "$source/package" "$build" -DZOK_PACKAGE_MAINTAINER="$maintainer" >"$out/package.log" 2>&1; then
  cat "$out/package.log" >&2
  exit 1
fi
mv "$build"/zok_*.deb "$out"
debs=("$out"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one package in $out, found: ${debs[*]}" >&2; exit 1; }
dpkg -x "${debs[0]}" "$out/root"
echo "built and unpacked ${debs[0]}"
