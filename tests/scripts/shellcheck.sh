#!/usr/bin/env bash
# Every shell script of the project through Debian's shellcheck, at warning
# level, with the repository's .shellcheckrc (sourced files are followed).
# A finding is mended, or disabled where it stands with the reason beside
# it. Exits 77 (skipped) where shellcheck is not installed.
#
#   tests/scripts/shellcheck.sh SOURCE
set -euo pipefail
source=$1
here=$(dirname "$0")
# shellcheck source=shell-files.sh
source "$here/shell-files.sh"

if ! command -v shellcheck >/dev/null; then
  echo "shellcheck is not installed (scripts/deps.sh test installs it)"
  exit 77
fi
mapfile -t files < <(shell_files "$source")
# Finding none means the search is broken, not that all is well.
if ((${#files[@]} < 10)); then
  echo "FAIL: only ${#files[@]} shell scripts found under $source" >&2
  exit 1
fi
echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p') over ${#files[@]} scripts"
cd "$source"
shellcheck -S warning "${files[@]}"
