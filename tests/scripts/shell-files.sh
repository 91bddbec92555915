# shellcheck shell=bash
# Sourced by the checks of the project's own shell scripts: every shell
# script under the source tree SOURCE, so that one added later is checked
# too without being listed anywhere.
#
#   shell_files SOURCE   -> the scripts' paths, relative to SOURCE, one a line
#
# A script is a *.sh file or a file whose first line runs sh or bash
# (#!/bin/sh, #!/usr/bin/env bash, .ci/run). In a git clone the files are
# git's (tracked, or new and not ignored); elsewhere, as in the copy that
# scripts/debian13.sh makes without .git, every file but the build folders
# and the web tests' installed packages.

shell_files() {
  local source=$1 file
  {
    if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
      git -C "$source" ls-files --cached --others --exclude-standard
    else
      (cd "$source" && find . \( -path './build*' -o -name .git -o -name node_modules \) -prune -o -type f -print |
        sed 's|^\./||')
    fi
  } | sort -u | while IFS= read -r file; do
    [ -f "$source/$file" ] || continue   # removed but not yet committed
    case "$file" in
      *.sh) echo "$file" ;;
      *) head -n 1 "$source/$file" 2>/dev/null | grep -qE '^#!.*[/[:space:]](ba)?sh([[:space:]]|$)' && echo "$file" ;;
    esac
  done
  return 0
}
