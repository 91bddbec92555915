#!/usr/bin/env bash
# Runs the tests on Debian 13 (trixie) from a Debian machine of another
# release: scripts/test.sh, as a Debian 13 machine runs it (the sanitizer
# build and the fuzzers, the web page built by the release's emscripten and
# played in its Chromium, Firefox ESR and WebKitGTK, with its Orca), in a
# Debian 13 root made with
# debootstrap (the minimal variant, as bare as a fresh install), kept in
# ${XDG_CACHE_HOME:-$HOME/.cache}/novelion/debian13 and reused by the next run.
#
#   scripts/debian13.sh [--clean] [--bare] [--prepare] [--bind DIR]... [-- COMMAND [ARG]...]
#
# --clean makes the root afresh, as on a machine that never had one.
# --bare gives the root the release's own suite alone, without its updates
#   and security suites: Debian 13 as first installed from the mirror, with
#   the packages of the release's last point release and none of the fixes
#   published since (libdbus 1.16.2 where the updated root has 1.16.6, in
#   January 2027). A root that has had the updates keeps them, so this
#   one asks for a root made so from the start: with --clean, or in a
#   folder of its own (NOVELION_DEBIAN13_ROOT). CI tests the updated root.
# --prepare only makes the root and installs the tests' packages in it (the
#   page's and its tests' too), the part that waits on the network, so that
#   scripts/test.sh can do it while it compiles.
# --bind DIR shares the machine's folder DIR with the root, at the same path
#   in both, for as long as the command runs (a cache that outlives the
#   root, say).
# -- COMMAND runs COMMAND in the root's /src instead of the tests, and
#   installs no packages for it: it installs what it needs itself.
#
# The packages come from the machine's own Debian mirror, read from its apt
# sources. The working tree (without its build directories) is copied to
# /src in the root, whose build directories stay there between runs, so a
# second run installs nothing and rebuilds only what changed. The tests run
# in a mount namespace of their own: /proc, /sys and /dev are bound into the
# root there, and go with it when the run ends. The exit code is the tests'.
# It ends with a table of its phases' times (scripts/phases.sh). Needs
# root: it asks sudo for itself when run as a user.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$PWD
args=("$@")
# shellcheck source=phases.sh
. scripts/phases.sh
# shellcheck source=own-folder.sh
. scripts/own-folder.sh

clean=no
bare=no
prepare_only=no
binds=()
command=()
usage="usage: $0 [--clean] [--bare] [--prepare] [--bind DIR]... [-- COMMAND [ARG]...]"
while (($#)); do
  case "$1" in
    --clean) clean=yes ;;
    --bare) bare=yes ;;
    --prepare) prepare_only=yes ;;
    --bind)
      if [ $# -lt 2 ] || [ ! -d "$2" ]; then
        echo "$usage (DIR must be a folder)" >&2
        exit 2
      fi
      binds+=("$(realpath "$2")")
      shift ;;
    --) shift; command=("$@"); break ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift
done

# The caller's cache, also when sudo runs the rest as root.
root=${NOVELION_DEBIAN13_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/novelion/debian13}
# The root's /etc and /src are written over and --clean removes it: never
# a folder of the machine's own.
own_folder "the Debian 13 root (NOVELION_DEBIAN13_ROOT)" "$root" || exit 2
if [ "$(id -u)" -ne 0 ]; then
  # When the table was to be this process's, it is the one run as root's.
  [ -z "$_phase_owner" ] || { rm -f "${NOVELION_PHASES:?}"; NOVELION_PHASES=; }
  exec sudo env NOVELION_DEBIAN13_ROOT="$root" NOVELION_PHASES="$NOVELION_PHASES" \
    "$tree/scripts/debian13.sh" "${args[@]}"
fi
release=trixie

# One run at a time per root: two would share its /src and its dpkg.
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock 9

# The machine's mirrors as "URI SUITE" lines, from both forms of apt's
# sources: deb822 paragraphs (*.sources) and one-line entries.
host_sources() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk 'function flush() {
           if (types ~ /(^| )deb( |$)/) {
             n = split(uris, u, " "); m = split(suites, s, " ")
             for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
           }
           types = uris = suites = ""
         }
         /^[[:space:]]*$/ { flush(); next }
         /^#/ { next }
         tolower($1) == "types:" { $1 = ""; types = $0 }
         tolower($1) == "uris:" { $1 = ""; uris = $0 }
         tolower($1) == "suites:" { $1 = ""; suites = $0 }
         END { flush() }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\)[[:space:]]\+\([^[:space:]]\+\).*/\2 \3/p' "$file"
  done
}
# The URI that serves SUITE of the machine's own release, or nothing.
host_mirror() {
  local codename
  # shellcheck disable=SC1091 # the machine's own
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  host_sources | awk -v suite="$codename$1" '!found && $2 == suite && $1 ~ /^https?:/ { print $1; found = 1 }'
}
mirror=$(host_mirror "")
security=$(host_mirror -security)
if [ -z "$mirror" ]; then
  echo "debian13: no Debian mirror found in this machine's apt sources" >&2
  exit 1
fi

if [ "$clean" = yes ] && [ -e "$root" ]; then
  echo "debian13: removing $root" >&2
  rm -rf --one-file-system "${root:?}"
fi

if [ ! -d "$root" ]; then
  phase_begin "Debian 13: making the root (debootstrap)"
  "$tree/scripts/deps.sh" root
  # Made aside and moved into place when complete, so that an interrupted
  # run leaves nothing that the next would take for a root.
  rm -rf --one-file-system "${root:?}.partial"
  echo "debian13: debootstrap $release from $mirror" >&2
  debootstrap --variant=minbase "$release" "$root.partial" "$mirror" >&2
  mv "$root.partial" "$root"
else
  echo "debian13: reusing $root" >&2
fi

# The release with its updates and, where the machine has a security mirror,
# its security updates, as an installer sets it up; with --bare the
# release's suite alone. A root that had the updates has their packages
# still, so a bare run refuses it rather than pass for a bare root.
sources=$root/etc/apt/sources.list.d/debian.sources
if [ "$bare" = yes ]; then
  if grep -qs -e "$release-updates" -e "$release-security" "$sources"; then
    echo "debian13: $root has had the updates; --bare wants a root of its own (--clean, or NOVELION_DEBIAN13_ROOT)" >&2
    exit 2
  fi
  printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\n' "$mirror" "$release" >"$sources"
else
  {
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$mirror" "$release" "$release"
    if [ -n "$security" ]; then
      printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' "$security" "$release"
    fi
  } >"$sources"
fi
rm -f "${root:?}/etc/apt/sources.list"
# Packages installed here start no service: there is no init, and what a
# test needs it starts itself.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The machine's own trust in the registries' certificates (a proxy's
# authority, say), for the root's npm: apt's packages carry their own
# signatures, the tests' npm packages only their TLS.
cp /etc/ssl/certs/ca-certificates.crt "$root/etc/novelion-machine-ca.crt" 2>/dev/null ||
  : >"$root/etc/novelion-machine-ca.crt"

# The tree as it is now, uncommitted changes too; the build directories in
# the root stay, the rest is replaced. tar keeps the files' times, so an
# unchanged file is not rebuilt.
mkdir -p "${root:?}/src"
find "${root:?}/src" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
tar -C "$tree" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$root/src" -xpf -

# In a mount namespace of its own, so the mounts end with the run, whatever
# way it ends. The caller's environment stays out, but for the file that
# the root's own phases are written to. The folders given with --bind are
# passed as one argument, separated by newlines.
# shellcheck disable=SC2016 # expanded by the inner shell
in_root() {
  unshare --mount --propagation private bash -euc '
    root=$1 binds=$2; shift 2
    for dir in proc sys dev dev/pts dev/shm; do
      mkdir -p "$root/$dir"
      mount --bind "/$dir" "$root/$dir"
    done
    while IFS= read -r dir; do
      [ -n "$dir" ] || continue
      mkdir -p "$root$dir"
      mount --bind "$dir" "$root$dir"
    done <<<"$binds"
    exec chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root TERM="${TERM:-dumb}" NOVELION_PHASES=/tmp/novelion-phases \
      NODE_EXTRA_CA_CERTS=/etc/novelion-machine-ca.crt "$@"' \
    in_root "$root" "$(printf '%s\n' ${binds[@]+"${binds[@]}"})" "$@"
}

# The packages first, apart from the tests' own call (which then finds them
# all), to tell the time they take. A command of the caller's installs its
# own.
if ((${#command[@]} == 0)); then
  phase_begin "Debian 13: packages in the root"
  # ...the page's and its tests': the release's emscripten, browsers and
  # Orca.
  in_root bash -c 'cd /src && for list in test web web-tests; do scripts/deps.sh "$list"; done &&
    { command -v npm >/dev/null || scripts/deps.sh npm; }'
  phase_end
fi
[ "$prepare_only" = no ] || exit 0

# The root's phases join the caller's table; the root's clock is this
# machine's.
rm -f "${root:?}/tmp/novelion-phases"
status=0
if ((${#command[@]})); then
  # The command's phases are its own to tell.
  # shellcheck disable=SC2016 # expanded by the inner shell
  in_root bash -c 'cd /src && exec "$@"' command "${command[@]}" || status=$?
else
  in_root bash -c 'cd /src && scripts/test.sh' || status=$?
fi
[ ! -f "$root/tmp/novelion-phases" ] || cat "$root/tmp/novelion-phases" >>"$NOVELION_PHASES"
exit "$status"
