#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package made by build_package.sh: its name, control fields, every installed file, the one
# application id shared by the desktop entries, the icons and the metadata, the icon sizes, the
# version everywhere it is written, the licence, no address that the sources do not give, hardened
# programs, and no search path for libraries written in them.
# Usage: check_package.sh OUT_DIR VERSION SOURCE_DIR
set -euo pipefail
out=$1 version=$2 source=$3
root=$out/root
id=io.github.zok.Zok
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# expect WHAT ACTUAL EXPECTED
expect() { [[ "$2" == "$3" ]] || fail "$1 is '$2', expected '$3'"; }

deb=$out/zok_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { echo "FAIL: no package $deb" >&2; exit 1; }
expect "Package" "$(dpkg-deb -f "$deb" Package)" zok
expect "Version" "$(dpkg-deb -f "$deb" Version)" "$version"
expect "Section" "$(dpkg-deb -f "$deb" Section)" games
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 fonts-liberation2 fonts-ebgaramond qt6-translations-l10n; do
  [[ ",$depends," =~ [,\ ]$needed[\ ,] ]] || fail "Depends lacks $needed: $depends"
done
[[ $(dpkg-deb -f "$deb" Description | wc -l) -gt 3 ]] || fail "the Description has no long text"
expect "Maintainer" "$(dpkg-deb -f "$deb" Maintainer)" "$(sed -n 's/^Maintainer: //p' "$source/debian/control")"
expect "Homepage" "$(dpkg-deb -f "$deb" Homepage)" ""

for program in zokgame zokgame-contraste; do
  [[ -x $root/usr/games/$program ]] || fail "no program usr/games/$program"
  [[ -s $root/usr/share/man/man6/$program.6.gz ]] || fail "no manual page for $program"
done
for file in usr/share/applications/$id.desktop usr/share/applications/$id.Contraste.desktop \
            usr/share/metainfo/$id.metainfo.xml usr/share/doc/zok/copyright usr/share/doc/zok/changelog.gz; do
  [[ -s $root/$file ]] || fail "no file $file"
done
for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [[ -f $icon ]]; then
    expect "the size of $icon" "$(identify -format '%wx%h' "$icon")" "${size}x${size}"
  else
    fail "no icon $icon"
  fi
done

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
# Each program has a desktop entry of its own, launchable from the metadata, that tells the desktop
# to show the start until the first window, and names it as its desktop file (the application id a
# Wayland compositor matches; the program holds it as UTF-16).
for entry in "$id zokgame" "$id.Contraste zokgame-contraste"; do
  read -r entry_id program <<<"$entry"
  desktop=$root/usr/share/applications/$entry_id.desktop
  expect "$entry_id's Exec" "$(sed -n 's/^Exec=//p' "$desktop")" "$program"
  expect "$entry_id's Icon" "$(sed -n 's/^Icon=//p' "$desktop")" "$id"
  expect "$entry_id's StartupWMClass" "$(sed -n 's/^StartupWMClass=//p' "$desktop")" "$program"
  expect "$entry_id's StartupNotify" "$(sed -n 's/^StartupNotify=//p' "$desktop")" true
  grep -qF "<launchable type=\"desktop-id\">$entry_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $entry_id.desktop"
  strings -el "$root/usr/games/$program" | grep -qx "$entry_id" || fail "$program does not name $entry_id as its desktop file"
done
for key in Name 'Name\[fr\]' Comment 'Comment\[fr\]'; do
  main=$(sed -n "s/^$key=//p" "$root/usr/share/applications/$id.desktop")
  second=$(sed -n "s/^$key=//p" "$root/usr/share/applications/$id.Contraste.desktop")
  [[ -n $second && $second != "$main" ]] || fail "the second desktop entry's $key is '$second', the main entry's '$main'"
done
expect "the metainfo id" "$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")" "$id"
expect "the metainfo release" "$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo")" "$version"
sed -n '/<release /,/<\/release>/p' "$metainfo" | grep -q '<description>' || fail "the metainfo release has no notes"
expect "the manual page's version" "$(zcat "$root/usr/share/man/man6/zokgame.6.gz" | sed -n 's/^\.TH .*"Zok \([^"]*\)".*/\1/p')" \
  "$version"
expect "the changelog's version" "$(zcat "$root/usr/share/doc/zok/changelog.gz" | sed -n '1s/^zok (\(.*\)).*/\1/p')" "$version"
# The screenshot kept in the sources is the size the metadata announces once it is published.
expect "the screenshot size" "$(identify -format '%wx%h' "$source/packaging/screenshot.png")" \
  "$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)".*|\1x\2|p' \
     "$source/packaging/metainfo_screenshots.xml.in")"
# Nobody gave the project's home page or the screenshot's address: the metadata names neither.
expect "the metainfo's addresses" "$(grep -c '<url\|<image' "$metainfo")" 0

# The licence: GPL-3.0-or-later for the program, in the sources' COPYING, in the machine-readable
# copyright file and in the metadata, whose own licence is one the metadata format allows.
cmp -s "$source/COPYING" /usr/share/common-licenses/GPL-3 || fail "COPYING is not the text of the GPL version 3"
copyright=$root/usr/share/doc/zok/copyright
expect "the copyright format" "$(head -n 1 "$copyright")" \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
expect "the licence of every file" "$(sed -n '/^Files: \*$/,/^$/s/^License: //p' "$copyright")" "GPL-3+"
grep -qx ' version 3 can be found in "/usr/share/common-licenses/GPL-3".' "$copyright" ||
  fail "the copyright file does not point at the GPL's text"
expect "the metainfo's project_license" "$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")" \
  GPL-3.0-or-later
metadata_license=$(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' "$metainfo")
[[ $metadata_license == FSFAP || $metadata_license == CC0-1.0 ]] || fail "the metadata_license is '$metadata_license'"

# Built with the distribution's hardening: position-independent, stack-protected, fortified, with
# read-only relocations bound at start. This Debian release's flags add no control-flow protection,
# so that one is not asked.
for program in zokgame zokgame-contraste; do
  hardening-check --nocfprotection "$root/usr/games/$program" >"$out/hardening-$program.txt" ||
    fail "$program is not hardened: $(grep -v ': yes' "$out/hardening-$program.txt" | tr '\n' ' ')"
  if readelf -d "$root/usr/games/$program" | grep -qE '\(R(UN)?PATH\)'; then fail "$program names a library search path"; fi
done

((failures == 0)) && echo "the package holds every file, with version $version"
exit $((failures > 0))
