#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke check of the self-play tool: a few hundred games of each policy; the greedy mean must be
# plausible and the expert one higher, also paired on the same dice. $1 is zok_selfplay, $2 a cache
# folder of the build tree.
set -euo pipefail
mean() { "$1" --games 300 --seed 42 --policy "$2" --threads 2 --cache "$3" | tail -1 | awk '$1 == "mean" && $5 == "games" && $6 == 300 { print $2 }'; }
greedy=$(mean "$1" greedy "$2")
expert=$(mean "$1" expert "$2")
echo "greedy $greedy expert $expert"
awk -v g="$greedy" -v e="$expert" 'BEGIN { exit !(g >= 400 && g <= 560 && e > g + 60) }'
# The paired comparison of two policies on the same dice: the expert well ahead of the greedy one.
paired=$("$1" --games 40 --seed 42 --policy expert --against greedy --threads 2 --cache "$2" | awk '$1 == "paired" { print $2 }')
echo "expert against greedy $paired"
awk -v d="$paired" 'BEGIN { exit !(d > 60) }'
