#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop entries, AppStream metadata and manual page, read by the desktop's own
# checkers; the metadata with the network, so that every address it names must be found.
# Usage: validate_metadata.sh OUT_DIR
set -euo pipefail
root=$1/root
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate "$root"/usr/share/metainfo/*.metainfo.xml
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/zokgame.6.gz" 2>&1 >/dev/null)
[[ -z $warnings ]] || { echo "the manual page has warnings: $warnings" >&2; exit 1; }
echo "desktop entry, metadata and manual page valid"
