#!/usr/bin/env bash
# Builds the game's web page on this machine, with the release's own
# emscripten (Debian 12: 3.1.6; Debian 13: 3.1.69):
#
#   scripts/web.sh [--clean] [--serve]
#
# writes the site into build-web/: index.html (the page), novelion.js (the
# program, its WebAssembly inside), novelion.css, the font
# novelion-gothic.woff2 (IPA P Gothic cut down to the form's characters;
# novelion-gothic-typed.woff2, the full-width forms only typing draws),
# the icon novelion.svg, the manifest novelion.webmanifest with the home
# screen's icons, the service worker novelion-sw.js that keeps the page for
# playing offline, and licenses/ (the game's, the font's). --serve then serves the site on
# this machine alone (127.0.0.1; the port is NOVELION_WEB_PORT, 8000 unless
# set) and prints the address. scripts/test-web.sh plays it in Debian's
# Chromium (tests/web).
#
# Two builds go into build-web-work/: host/, the tools the page is made
# with, compiled for this machine (novelion-characters, whose list the font
# is cut to; novelion-floor, the benchmark's static form), and page/, the
# program compiled for the browser; together well under a minute. --clean
# starts both builds afresh. Installs what is missing (scripts/deps.sh web), with sudo when not
# root.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

clean=no
serve=no
for arg in "$@"; do
  case "$arg" in
    --clean) clean=yes ;;
    --serve) serve=yes ;;
    *) echo "usage: $0 [--clean] [--serve]" >&2; exit 2 ;;
  esac
done

# shellcheck source=phases.sh
. scripts/phases.sh
# shellcheck disable=SC1091 # the machine's own
phase_begin "Web: the page, by Debian $(. /etc/os-release && echo "${VERSION_ID:-?}")'s emscripten"
scripts/deps.sh web
work=$repo/build-web-work
site=$repo/build-web
[ "$clean" = no ] || rm -rf "${work:?}" "${site:?}"
# The program's WebAssembly came as a file of its own before it travelled
# inside its script: a site built then keeps none.
rm -f "${site:?}/novelion.wasm"
# Nor the tab's icon as a PNG, which is an SVG now.
rm -f "${site:?}/novelion.png"
# What the page's Qt build left in the cache: Qt for the browser, its
# source and its build (a few gigabytes), used by nothing now.
# shellcheck source=own-folder.sh
. scripts/own-folder.sh
cache=${XDG_CACHE_HOME:-$HOME/.cache}/novelion
own_folder "the cache (XDG_CACHE_HOME/novelion)" "$cache" || exit 2
rm -rf "${cache:?}"/qt-wasm "${cache:?}"/qt-wasm-src "${cache:?}"/qt-wasm.lock "${cache:?}"/qt-wasm-build.log 2>/dev/null || true
jobs=$(nproc)
# emscripten's JavaScript optimiser needs acorn, which Debian keeps where
# node does not look by itself. (Its C and C++ libraries come compiled in
# Debian's package.)
export NODE_PATH=/usr/share/nodejs
start=$SECONDS

cmake -S . -B "$work/host" -DCMAKE_BUILD_TYPE=Release -DNOVELION_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/host" -j"$jobs" --target novelion-characters novelion-floor

# The page: no warning let through. No tests here: they run from a host
# build against the site (tests/web).
emcmake cmake -S . -B "$work/page" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DNOVELION_SITE="$site" \
  -DNOVELION_CHARACTERS="$work/host/form/novelion-characters" >/dev/null
cmake --build "$work/page" -j"$jobs"
echo "The page built in $((SECONDS - start)) s, into $site:"
for file in index.html novelion.css novelion.js novelion-gothic.woff2 novelion-gothic-typed.woff2 novelion.svg \
    novelion.webmanifest novelion-192.png novelion-512.png novelion-sw.js; do
  [ -f "$site/$file" ] || continue
  printf '  %-22s %7d bytes, %6d with Brotli\n' "$file" "$(stat -c %s "$site/$file")" \
    "$(brotli -c -q 11 "$site/$file" | wc -c)"
done
phase_end

if [ "$serve" = yes ]; then
  port=${NOVELION_WEB_PORT:-8000}
  echo "Serving $site at http://127.0.0.1:$port/ (Ctrl-C ends it)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
fi
