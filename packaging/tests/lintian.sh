#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian, pedantic tags and all, finds nothing to say of the source and binary packages.
# Usage: lintian.sh BUILD_DIR
set -euo pipefail
changes=("$1"/zok_*.changes)
tags=$(lintian --pedantic --display-info --display-experimental "${changes[@]}")
[[ -z $tags ]] || { echo "$tags" >&2; exit 1; }
echo "lintian has nothing to say of ${changes[*]}"
