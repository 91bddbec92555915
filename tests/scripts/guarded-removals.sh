#!/usr/bin/env bash
# The project's scripts run as root, so a removal of a path built from a
# variable must refuse an empty or unset one: rm -r "${dir:?}/x", never
# rm -r "$dir/x", which with dir empty removes /x. Lists every recursive rm
# with a path that starts with a bare variable ($dir, "$dir", ${dir}), and
# every find ... -exec rm whose starting point does, in every shell script
# of the project.
#
#   tests/scripts/guarded-removals.sh SOURCE
set -euo pipefail
source=$1
here=$(dirname "$0")
# shellcheck source=shell-files.sh
source "$here/shell-files.sh"

mapfile -t files < <(shell_files "$source")
if ((${#files[@]} < 10)); then
  echo "FAIL: only ${#files[@]} shell scripts found under $source" >&2
  exit 1
fi
cd "$source"
# A word that starts with a variable not written ${name:?...}.
bare='"?\$(\{[A-Za-z_][A-Za-z0-9_]*([^:A-Za-z0-9_}]|\}|:[^?])|[A-Za-z_])'
unguarded=$(grep -nE -e "\brm[[:space:]]+(-[^[:space:]]*[rR][^[:space:]]*[[:space:]]+)(-[^[:space:]]+[[:space:]]+)*([^;&|#]*[[:space:]])?${bare}" \
  -e "\bfind[[:space:]]+${bare}[^#]*-exec[[:space:]]+rm\b" "${files[@]}" | grep -vE '^[^:]+:[0-9]+:[[:space:]]*#' || true)
if [ -n "$unguarded" ]; then
  echo "FAIL: removals of a path from a variable that may be empty (write \${name:?}):" >&2
  echo "$unguarded" >&2
  exit 1
fi
echo "every removal of a path from a variable refuses an empty one (${#files[@]} scripts)"
