#!/usr/bin/env bash
# The web page's tests: scripts/web.sh builds the page into build-web/ on
# this machine, then ctest plays it in Debian's Chromium, Firefox ESR and
# WebKitGTK from the Linux program's build in build/, which
# scripts/test-here.sh made: by mouse, by keys, by touch, on a phone's
# screen and a desktop's, its accessibility tree (CDP, and AT-SPI for
# Firefox), the requests it makes and what it keeps, offline and a new
# version, its form against the Linux window's, Lighthouse's audits, and
# Orca hearing a game in Chromium. puppeteer-core, which drives Chromium
# and Firefox, and Lighthouse come from tests/web's lockfile and download
# no browser.
#
#   scripts/test-web.sh [--page DIR NAME]
#
# --page plays the site in DIR instead, built elsewhere (Debian 13's, by its
# emscripten), NAME in the phase's title. Another emscripten differs in the
# runtime it puts in the page, so the cases are those that use all of it:
# every call, every event and the live region, in every engine. build/ is
# left playing its own page again.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=phases.sh
. scripts/phases.sh

page=$PWD/build-web
cases='^web\.'
title="Web: tests"
if [ "${1:-}" = --page ]; then
  if [ $# -ne 3 ] || [ ! -f "$2/index.html" ]; then
    echo "usage: $0 [--page DIR NAME] (DIR holding a site's index.html)" >&2
    exit 2
  fi
  page=$(realpath "$2")
  cases='^web\.[a-z]+\.(by_mouse|by_keys|by_touch|same_origin)$|^web\.chromium\.(accessibility|orca)$'
  title="Web: tests, $3"
elif [ $# -ne 0 ]; then
  echo "usage: $0 [--page DIR NAME]" >&2
  exit 2
fi

if [ ! -f build/CMakeCache.txt ]; then
  echo "$0: no Linux build to test against: run scripts/test-here.sh first" >&2
  exit 2
fi
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8

[ "$page" != "$PWD/build-web" ] || scripts/web.sh
phase_begin "$title"
scripts/deps.sh web-tests
command -v npm >/dev/null || scripts/deps.sh npm
npm ci --prefix tests/web --no-audit --no-fund --ignore-scripts >/dev/null
if [ "$page" != "$PWD/build-web" ]; then
  # Back to the page it had, however this ends (the phase still told).
  own=$(sed -n 's/^NOVELION_WEB_PAGE:PATH=//p' build/CMakeCache.txt)
  own_page() {
    local status=$?
    cmake -S . -B build -DNOVELION_WEB_PAGE="$own" >/dev/null || true
    return "$status"
  }
  trap 'own_page; _phase_at_exit' EXIT
fi
cmake -S . -B build -DNOVELION_WEB_PAGE="$page"
cmake --build build -j"$(nproc)"
(cd build && ctest --output-on-failure --no-tests=error -j"$(nproc)" -R "$cases")
phase_end
