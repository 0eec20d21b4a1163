#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Real mouse clicks at the layout's positions play the first move of a game: the roll button
# shows the dice, a click on a die marks it kept, a click on a cell of the free column uses it.
# Each step must change what the screen shows there. Usage: first_moves.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/common.bash"

start_game

dice=(2835 3480 4335 990)    # the five dice (left, top, width, height in twips)
bar=(3000 4290 525 135)      # the kept / to-roll bar of the first die
cell=(2040 480 495 375)      # cas(26), line "1" of the free column

step() {
  local shot=$1 what=$2 before after
  shift 2
  before=$(area_signature "$previous" "$@")
  after=$(area_signature "$shot" "$@")
  if [[ "$before" == "$after" ]]; then
    echo "no change on screen after $what (see $artifacts/$name-$shot.png)" >&2
    exit 1
  fi
  previous=$shot
}

screenshot start
previous=start
click_twips 5055 5540          # the roll button "Lancer"
screenshot rolled
step rolled "the roll" "${dice[@]}"
click_twips 3262 3907          # the click target over the first die
screenshot kept
step kept "the click on a die" "${bar[@]}"
click_twips 2287 667           # the cell
screenshot played
step played "the click on a cell" "${cell[@]}"
echo "the first move was played; screenshots in $artifacts"
