#!/usr/bin/env bash
# The web page's figures: sizes as served compressed, load to first frame,
# memory. Needs the page (a WebAssembly build's output folder), a host build
# with novelion-places, node, chromium, gzip and brotli, and the web tests'
# node modules (npm ci --prefix tests/web).
#   bench/web/run.sh PAGE-FOLDER [BUILD_DIR]   (RUNS=N loads, 5 by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=${1:?usage: bench/web/run.sh PAGE-FOLDER [BUILD_DIR]}
build=${2:-$here/../../build}
exec node "$here/page.mjs" "$page" "$build/form/novelion-places"
