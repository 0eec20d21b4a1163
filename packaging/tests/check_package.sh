#!/usr/bin/env bash
# The package made by build_package.sh: its name, control fields, every installed file, the one
# application id shared by the desktop entry, the icons and the metadata, the icon sizes, and the
# version everywhere it is written. Usage: check_package.sh OUT_DIR VERSION SOURCE_DIR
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

for program in zokgame zokgame-contraste; do
  [[ -x $root/usr/games/$program ]] || fail "no program usr/games/$program"
  [[ -s $root/usr/share/man/man6/$program.6.gz ]] || fail "no manual page for $program"
done
for file in usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/doc/zok/copyright usr/share/doc/zok/changelog.gz; do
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

desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
expect "the desktop entry's Icon" "$(sed -n 's/^Icon=//p' "$desktop")" "$id"
expect "the desktop entry's Exec" "$(sed -n 's/^Exec=//p' "$desktop")" zokgame
expect "the metainfo id" "$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")" "$id"
expect "the metainfo launchable" "$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")" \
  "$id.desktop"
expect "the metainfo release" "$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo")" "$version"
expect "the manual page's version" "$(zcat "$root/usr/share/man/man6/zokgame.6.gz" | sed -n 's/^\.TH .*"Zok \([^"]*\)".*/\1/p')" \
  "$version"
expect "the changelog's version" "$(zcat "$root/usr/share/doc/zok/changelog.gz" | sed -n '1s/^zok (\(.*\)).*/\1/p')" "$version"
# The screenshot kept in the sources is the size the metadata announces.
expect "the screenshot size" "$(identify -format '%wx%h' "$source/packaging/screenshot.png")" \
  "$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)".*|\1x\2|p' "$metainfo")"

((failures == 0)) && echo "the package holds every file, with version $version"
exit $((failures > 0))
