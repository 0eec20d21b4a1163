#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds some of the project's targets with clang in a build folder of their own, then runs that
# build's tests whose label matches. The folder is kept between runs, so that a run after a change
# rebuilds only what changed; it is configured again only when the CMake arguments it was configured
# with change (a CMake file that changed reconfigures it by itself). Exits with 77, the code CTest
# reads as skipped, when clang++ is not installed.
# Usage: clang_build.sh SOURCE_DIR BUILD_DIR LABEL_REGEX "TARGET..." [CMAKE_ARGUMENT...]
set -euo pipefail
source_dir=$1 build_dir=$2 labels=$3 targets=$4
shift 4
clangxx=$(command -v clang++ || true)
if [[ -z $clangxx ]]; then
  echo "clang++ is not installed: the clang build is skipped"
  exit 77
fi
configured_with="$*"
stamp=$build_dir/zok-configured-with
if [[ ! -f $build_dir/CMakeCache.txt || $(cat "$stamp" 2>/dev/null) != "$configured_with" ]]; then
  cmake -S "$source_dir" -B "$build_dir" -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  echo "$configured_with" >"$stamp"
fi
# shellcheck disable=SC2086 # the targets are words
cmake --build "$build_dir" -j"$(nproc)" --target $targets
cd "$build_dir"
ctest -L "$labels" --no-tests=error -j"$(nproc)" --output-on-failure
