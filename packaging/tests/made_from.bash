# SPDX-License-Identifier: GPL-3.0-or-later
# A package build takes a minute from a clean copy of the sources, so a folder whose packages were
# made and checked from the very same sources keeps them: its stamp holds the sources' checksum.
# Sourced by the package tests.

# The checksum of a checkout's tracked and new files and of the build options, or nothing where the
# sources are not a checkout (then every run builds).
sources_key() {
  git -C "$1" rev-parse --git-dir >/dev/null 2>&1 || return 0
  { (cd "$1" && git ls-files -z --cached --others --exclude-standard | xargs -0 sha256sum 2>/dev/null || true)
    echo "${DEB_BUILD_OPTIONS:-}"; } | sha256sum | cut -d' ' -f1
}

# True when FOLDER was made, with success, from the sources whose key is KEY.
made_from() {
  local folder=$1 key=$2
  [[ -n $key && -f $folder.stamp && $(<"$folder.stamp") == "$key" ]]
}
