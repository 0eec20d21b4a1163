#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and its headless tests with clang in a build folder of its own, then runs that
# build's unit and backend tests. The folder is kept between runs, so that a run after a change
# rebuilds only what changed. Exits with 77, the code CTest reads as skipped, when clang++ is not
# installed.
set -euo pipefail
source_dir=$1 build_dir=$2
clangxx=$(command -v clang++ || true)
if [[ -z $clangxx ]]; then
  echo "clang++ is not installed: the clang build is skipped"
  exit 77
fi
# A configured folder reconfigures itself when a CMake file changed.
if [[ ! -f $build_dir/CMakeCache.txt ]]; then
  cmake -S "$source_dir" -B "$build_dir" -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" -j"$(nproc)" --target zokgame zokgame-contraste zok_unit_tests zok_qt_tests
cd "$build_dir"
ctest -L '^(unit|backend)$' -j"$(nproc)" --output-on-failure
