#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian packages with the sources' one command, in their own folder, as a packager
# would, then unpacks the program's package into BUILD_DIR/root as dpkg would install it.
# Usage: build_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1 build=$2
rm -rf "$build"
mkdir -p "$build"
if ! "$source/package" "$build" >"$build.log" 2>&1; then
  cat "$build.log" >&2
  exit 1
fi
debs=("$build"/zok_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one package in $build, found: ${debs[*]}" >&2; exit 1; }
dpkg -x "${debs[0]}" "$build/root"
echo "built and unpacked ${debs[0]}"
