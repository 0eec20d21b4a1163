#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes packaging/screenshot.png, the picture that the AppStream metadata shows, from the end-to-end
# run's screen at the end of a two-player game: the game window cut out of the black screen, on 64
# colours to stay small. Its size is written in the metadata's <image> element.
# Usage: packaging/screenshot.sh [BUILD_DIR], once `ctest -R e2e_play_two_players` has run there.
set -euo pipefail
cd "$(dirname "$0")"
build=${1:-../build}
/usr/bin/convert "$build/artifacts/play_two_players-finished.png" -trim +repage +dither -colors 64 -strip \
  -define png:compression-level=9 PNG8:screenshot.png
identify -format 'screenshot.png: %wx%h\n' screenshot.png
