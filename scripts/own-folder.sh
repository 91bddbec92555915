# shellcheck shell=bash
# Sourced by the scripts that write into, and on --clean remove, a folder
# whose place the caller may set (NOVELION_DEBIAN13_ROOT, XDG_CACHE_HOME).
# They run as root, so a mistyped or empty setting must
# stop them before they write or remove anything there:
#
#   own_folder WHAT PATH
#
# fails, saying WHAT was given, when PATH is empty; the root folder, any
# top-level folder, or one directly in a system folder (/etc/apt, /usr/lib,
# /usr/local/lib, /var/cache, /home/someone), or anything in /proc, /sys or
# /dev; the home folder or one that holds it (the caller's, and that of the
# user sudo was called by); or the repository or one that holds it.

own_folder() {
  local what=$1 path=$2 resolved home protected
  if [ -z "$path" ]; then
    echo "$what is empty: give it a folder of its own" >&2
    return 1
  fi
  resolved=$(realpath -m -- "$path")
  local -a part
  IFS=/ read -r -a part <<<"${resolved#/}"
  local system=no
  case "$resolved" in
    / | /proc | /proc/* | /sys | /sys/* | /dev | /dev/*) system=yes ;;
    /usr/local/*) ((${#part[@]} > 3)) || system=yes ;;
    /bin/* | /boot/* | /etc/* | /home/* | /lib*/* | /root/* | /run/* | /sbin/* | /usr/* | /var/*)
      ((${#part[@]} > 2)) || system=yes ;;
    *) ((${#part[@]} > 1)) || system=yes ;;
  esac
  if [ "$system" = yes ]; then
    echo "$what is $resolved, a system folder: give it a folder of its own" >&2
    return 1
  fi
  protected=("$(realpath -m -- "$(dirname "${BASH_SOURCE[0]}")/..")")
  for home in "${HOME:-}" "$(getent passwd "${SUDO_USER:-}" 2>/dev/null | cut -d: -f6)"; do
    [ -z "$home" ] || protected+=("$(realpath -m -- "$home")")
  done
  for home in "${protected[@]}"; do
    if [ "$resolved" = "$home" ] || [[ $home == "$resolved"/* ]]; then
      echo "$what is $resolved, which holds $home: give it a folder of its own" >&2
      return 1
    fi
  done
}
