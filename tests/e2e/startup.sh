#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts and opens the game window (through the splash window when there is one); a
# screenshot of the screen is kept. Usage: startup.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/common.bash"

start_program
open_game
sleep 1
screenshot screen
echo "the game window appeared; screenshot in $artifacts/$name-screen.png"
