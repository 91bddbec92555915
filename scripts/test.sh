#!/usr/bin/env bash
# Every test, as CI runs them: installs what is missing, builds, and tests
# the game on this machine's release and, from Debian 12, on Debian 13 in a
# root of its own (scripts/debian13.sh), as the Windows program under Wine,
# and as the web page in Debian's Chromium, Firefox ESR and WebKitGTK
# (scripts/test-web.sh), built and played with each release's own
# emscripten, browsers and Orca. Ends with a table of its phases and the
# minutes each took.
#
# The one phase that waits on the network runs in the background beside
# the rest: making the Debian 13 root and installing its packages. The
# sanitizer build and the fuzzers run once, on Debian 13: its Qt, 6.8, is
# the one most of the code written for one Qt version is built for, and the
# fuzzers' targets are the rules, which are the same everywhere.
#
# For work on one platform: scripts/test-here.sh tests this release alone
# (with --sanitizers as wanted), scripts/test-windows.sh and
# scripts/test-web.sh add the Windows program's and the web page's tests to
# that, and scripts/debian13.sh tests Debian 13 alone.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=phases.sh
. scripts/phases.sh

logs=$(mktemp -d)
trap '_phase_at_exit; rm -rf "${logs:?}"' EXIT
status=0
release="Debian $(. /etc/os-release && echo "${VERSION_ID:-?}")"

# Prints a background phase's log once it has ended, and says whether it
# passed.
finished() {
  local pid=$1 log=$2 ok=0
  wait "$pid" || ok=$?
  cat "$log" >&2
  return "$ok"
}

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ "$codename" = trixie ]; then
  scripts/test-here.sh --sanitizers || status=1
  scripts/test-web.sh || status=1
else
  # Every package of this machine before the background phases that use
  # them: none may wait on (or hold) the package manager. The root's own
  # packages are the root's, and install beside this machine's.
  debian13=
  if phase_run "$release: debootstrap, to make the root" scripts/deps.sh root; then
    scripts/debian13.sh --prepare >"$logs/debian13.log" 2>&1 &
    debian13=$!
  else
    status=1
  fi
  wanted=(test web web-tests)
  [ "$codename" != bookworm ] || wanted+=(windows)
  packages() {
    local list
    for list in "${wanted[@]}"; do scripts/deps.sh "$list" || return 1; done
    command -v npm >/dev/null || scripts/deps.sh npm
  }
  phase_run "$release: packages" packages || status=1

  scripts/test-here.sh || status=1
  # The page, built and played on this machine, against this build.
  scripts/test-web.sh || status=1

  if [ -n "$debian13" ]; then
    if finished "$debian13" "$logs/debian13.log"; then
      scripts/debian13.sh || status=1
    else
      echo "Making the Debian 13 root failed (its log is above)" >&2
      status=1
    fi
  fi

  # The Windows program, built in seconds, and its tests under Wine
  # against this build.
  if [ "$codename" = bookworm ]; then
    scripts/test-windows.sh || status=1
  fi
fi

exit "$status"
