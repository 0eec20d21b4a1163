#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages made again by ./package, later, in another folder and another time zone, are the
# same byte for byte as those of FIRST_BUILD_DIR.
# Usage: reproducible.sh SOURCE_DIR FIRST_BUILD_DIR SECOND_BUILD_DIR
set -euo pipefail
source=$1 first=$2 second=$3
source "$(dirname "$0")/made_from.bash"
key=$(sources_key "$source")
if made_from "$second" "$key" && made_from "$first" "$key"; then
  echo "the packages of these very sources were made twice and found the same already"
  exit 0
fi
rm -rf "$second" "$second.stamp"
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
[[ $different -ne 0 || -z $key ]] || echo "$key" >"$second.stamp"
exit $different
