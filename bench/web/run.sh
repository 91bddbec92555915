#!/usr/bin/env bash
# The web page's figures, never pass/fail: what it loads (raw, gzip, Brotli),
# navigation to its settled first frame against its floor (the same form as a
# static page with no program, written by novelion-floor), on a fast local
# connection and over a phone's (1.6 Mbit/s, 150 ms round trips), in a cold
# Chromium held to two cores; and its memory once started.
#
#   bench/web/run.sh [PAGE-FOLDER [FLOOR-TOOL]]   (RUNS=N loads each, 5 by default)
#
# The page is build-web/ and the floor tool build-web-work/host's unless
# given (scripts/web.sh makes both). Drives Debian's Chromium through the
# web tests' puppeteer-core (npm ci --prefix tests/web).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
page=${1:-$repo/build-web}
floor=${2:-$repo/build-web-work/host/web/novelion-floor}
"$repo/scripts/deps.sh" web-tests
[ -d "$repo/tests/web/node_modules/puppeteer-core" ] || npm ci --prefix "$repo/tests/web" --no-audit --no-fund --ignore-scripts >/dev/null
work=$(mktemp -d)
trap 'rm -rf "${work:?}"' EXIT
# The page's folder with the floor beside it, served together.
cp -r "$page" "$work/site"
"$floor" "$work/site/index.html" >"$work/site/floor.html"
# Two cores, as the project's CI machine has.
printf '#!/bin/sh\nexec taskset -c 0,1 %s "$@"\n' "$(command -v chromium)" >"$work/chromium"
chmod +x "$work/chromium"
exec node "$here/page.mjs" "$work/site" "$work/chromium"
