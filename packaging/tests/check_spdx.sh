#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the checkout names its licence in its first comment, on its first line (after
# a #! line or a header's #pragma once): "// SPDX-License-Identifier: GPL-3.0-or-later" in C++,
# "# ..." elsewhere. Source files are the C++, CMake, shell and Python files and every script with a
# #! line, tracked or new (ignored files left out). Prints the files that lack the line, one a line.
# Usage: check_spdx.sh SOURCE_DIR
set -euo pipefail
cd "$1"
git rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: no list of its source files" >&2; exit 77; }
is_source() {
  case $1 in
    *.cpp | *.h | *.sh | *.bash | *.py | CMakeLists.txt | */CMakeLists.txt) return 0 ;;
  esac
  [[ $(head -c 2 "$1") == '#!' ]]
}
missing=0
while IFS= read -r -d '' file; do
  [[ -f $file ]] && is_source "$file" || continue
  if ! head -n 2 "$file" | grep -qE '^(//|#) SPDX-License-Identifier: GPL-3\.0-or-later$'; then
    echo "$file"
    missing=$((missing + 1))
  fi
done < <(git ls-files -z --cached --others --exclude-standard)
((missing == 0)) || { echo "$missing source files lack the line SPDX-License-Identifier: GPL-3.0-or-later" >&2; exit 1; }
echo "every source file names its licence" >&2
