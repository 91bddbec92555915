#!/usr/bin/env bash
# scripts/own-folder.sh against a table of the folders a caller might give
# NOVELION_DEBIAN13_ROOT or XDG_CACHE_HOME: the scripts
# that use it write into, and on --clean remove, that folder as root.
#
#   tests/scripts/own-folder-test.sh SOURCE
set -euo pipefail
source=$1
# shellcheck source=../../scripts/own-folder.sh
source "$source/scripts/own-folder.sh"

repo=$(realpath "$source")
export HOME=/home/someone/work
failures=0
while read -r expected path; do
  [ "$path" != '""' ] || path=
  got=refused
  own_folder "the folder" "$path" 2>/dev/null && got=taken
  if [ "$got" != "$expected" ]; then
    echo "FAIL: own_folder '$path': $got, expected $expected" >&2
    failures=$((failures + 1))
  fi
done <<EOF_CASES
refused ""
refused /
refused //usr//
refused /novelion
refused /usr
refused /usr/lib
refused /usr/local/lib
refused /var/cache
refused /etc/apt
refused /home/other
refused /proc/1/root
refused /tmp
refused /srv/x/..
refused /home/someone/work
refused /home/someone/work/..
refused $repo
refused $(dirname "$repo")
taken /home/someone/work/.cache/novelion
taken /var/cache/novelion
taken /usr/local/lib/novelion
taken /tmp/novelion-root
taken /srv/novelion
taken /root/.cache/novelion/debian13
EOF_CASES
((failures == 0)) || exit 1
echo "own_folder: every case as expected"
