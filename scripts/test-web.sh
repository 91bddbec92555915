#!/usr/bin/env bash
# The web page's tests: scripts/web.sh builds the page into build-web/ on
# this machine, then ctest plays it in Debian's Chromium, Firefox ESR and
# WebKitGTK from the Linux program's build in build/, which
# scripts/test-here.sh made: by mouse, by keys, by touch, on a phone's
# screen and a desktop's, under forced colours and more contrast
# (Chromium), its accessibility tree (CDP, and AT-SPI for Firefox), the
# requests it makes and what it keeps, offline and a new version, its form
# against the Linux window's, Lighthouse's audits, and Orca hearing a game
# in Chromium. puppeteer-core, which drives Chromium and Firefox, and
# Lighthouse come from tests/web's lockfile and download no browser.
# Each release builds the page with its own emscripten, whose runtime in the
# page differs, and plays it with its own browsers and Orca.
#
#   scripts/test-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=phases.sh
. scripts/phases.sh

if [ $# -ne 0 ]; then
  echo "usage: $0" >&2
  exit 2
fi
if [ ! -f build/CMakeCache.txt ]; then
  echo "$0: no Linux build to test against: run scripts/test-here.sh first" >&2
  exit 2
fi
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8

scripts/web.sh
phase_begin "Web: tests, in Debian $(. /etc/os-release && echo "${VERSION_ID:-?}")'s browsers"
scripts/deps.sh web-tests
command -v npm >/dev/null || scripts/deps.sh npm
npm ci --prefix tests/web --no-audit --no-fund --ignore-scripts >/dev/null
cmake -S . -B build -DNOVELION_WEB_PAGE="$PWD/build-web"
cmake --build build -j"$(nproc)"
(cd build && ctest --output-on-failure --no-tests=error -j"$(nproc)" -R '^web\.')
phase_end
