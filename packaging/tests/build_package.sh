#!/usr/bin/env bash
# Makes the Debian package from the build folder and unpacks it into OUT_DIR/root, as dpkg would
# install it. Usage: build_package.sh CPACK BUILD_DIR OUT_DIR
set -euo pipefail
cpack=$1 build=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  exit 1
fi
debs=("$out"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one package in $out, found: ${debs[*]}" >&2; exit 1; }
dpkg -x "${debs[0]}" "$out/root"
echo "built and unpacked ${debs[0]}"
