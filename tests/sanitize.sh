#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's libraries and tests built by clang with a sanitizer, in a build folder of their own
# kept between runs, and their tests run:
#   address: AddressSanitizer and UndefinedBehaviorSanitizer, the unit and backend tests;
#   thread:  ThreadSanitizer, the unit tests, where the tables' build, the master's look-ahead, the
#            refinement and the end of the program start their threads (the backend's threads are
#            Qt's, whose locks ThreadSanitizer cannot see in a Qt it did not build).
# Any report fails the test, except the leaks that the suppression file gives to named third-party
# libraries. Reports go to files, so that none is lost in a test's own capture of its standard error
# or in the child of a death test, and are shown at the end.
# clang's sanitizers: GCC 12's warnings go wrong under their instrumentation, and clang builds the
# project under -Werror already.
# Usage: sanitize.sh address|thread SOURCE_DIR BUILD_DIR
set -euo pipefail
kind=$1 source_dir=$2 build_dir=$3
here=$(cd "$(dirname "$0")" && pwd)
reports=$build_dir/reports
rm -rf "$reports"
mkdir -p "$reports"
# The test programs run at build time too, to list their tests: the options hold there.
case $kind in
  address)
    export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1:log_path=$reports/asan
    export LSAN_OPTIONS=suppressions=$here/sanitize_leaks.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan
    flags="-fsanitize=address,undefined -fno-sanitize-recover=all"
    labels='^(unit|backend)$' targets="zok_unit_tests zok_qt_tests" ;;
  thread)
    export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:log_path=$reports/tsan
    flags="-fsanitize=thread"
    labels='^unit$' targets="zok_unit_tests" ;;
  *) echo "usage: sanitize.sh address|thread SOURCE_DIR BUILD_DIR" >&2; exit 2 ;;
esac
status=0
bash "$here/clang_build.sh" "$source_dir" "$build_dir" "$labels" "$targets" \
  "-DCMAKE_CXX_FLAGS=$flags -fno-omit-frame-pointer" || status=$?
if compgen -G "$reports/*" >/dev/null; then
  cat "$reports"/* >&2
  echo "the $kind sanitizer reported the above" >&2
  exit 1
fi
exit "$status"
