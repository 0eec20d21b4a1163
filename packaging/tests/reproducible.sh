#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages made again by ./package, later, in another folder and another time zone, are the
# same byte for byte as those of FIRST_BUILD_DIR.
# Usage: reproducible.sh SOURCE_DIR FIRST_BUILD_DIR SECOND_BUILD_DIR
set -euo pipefail
source=$1 first=$2 second=$3
rm -rf "$second"
if ! TZ=Pacific/Kiritimati "$source/package" "$second" >"$second.log" 2>&1; then
  cat "$second.log" >&2
  exit 1
fi
different=0
for made in "$first"/*.deb "$first"/*.tar.xz; do
  again=$second/$(basename "$made")
  sha256sum "$made" "$again"
  cmp -s "$made" "$again" || { echo "$(basename "$made") differs" >&2; different=1; }
done
exit $different
