#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly), from Debian's packages
# alone, in a Debian 13 root (scripts/debian13.sh's, NOVELION_DEBIAN13_ROOT
# as there), with Debian 13's emscripten and Qt:
#
#   scripts/web.sh [--clean] [--serve]
#
# writes the site into build-web/: index.html (the page) and its icon
# novelion.png, novelion.js and novelion.wasm (the program), qtloader.js
# (Qt's loader, which the page calls), licenses/ (the game's, Qt's with
# where its source comes from, the font's, and the font itself). --serve
# then serves the site on this machine alone (127.0.0.1; the port is
# NOVELION_WEB_PORT, 8000 unless set) and prints the address.
# scripts/test-web.sh plays it in Debian's Chromium (tests/web).
#
# Qt's base is built once, static and single-threaded, from Debian's own
# qt6-base source of the root's Qt tools' version, into the cache
# ${XDG_CACHE_HOME:-~/.cache}/novelion/ (qt-wasm-src: the source and its
# build; qt-wasm: the installed Qt), which the root shares with the
# machine. A recipe stamp in qt-wasm records how it was built (the
# configure flags, the patches, the source's and emscripten's versions); a
# changed recipe builds Qt afresh, an unchanged one reuses it. --clean
# removes the cache's Qt for the browser and the game's build first.
#
# Qt's build takes about 4 minutes on 13 cores (configure 2, build 2; 12
# minutes of processor time) and about 9 on two (configure 2, build 7);
# the game then under a minute. Needs root, for
# the Debian 13 root: it asks sudo for itself when run as a user (the cache's
# Qt for the browser is then root's).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

# The part that runs in the root, in its /src: scripts/web.sh --in-root
# CACHE CLEAN, CLEAN yes to start afresh, no to reuse what the cache holds.
in_root_build() {
  local cache=$1 clean=$2
  scripts/deps.sh web
  # shellcheck source=qt-source.sh
  . scripts/qt-source.sh
  qt_src=$cache/qt-wasm-src
  local qt_wasm=$cache/qt-wasm
  local stamp=$qt_wasm/novelion-recipe
  local out=/src/build-web
  # shellcheck disable=SC2034 # read by qt-source.sh
  patches=/src/cmake/web/qt-patches
  jobs=$(nproc)
  # The root's Qt tools build Qt; its emscripten compiles it.
  qt_version=$(qt_source_version)
  local emscripten_version
  emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)

  # One build of Qt for the browser at a time.
  lock_qt_build "$cache/qt-wasm.lock"
  [ "$clean" = no ] || rm -rf "${qt_wasm:?}" "${qt_src:?}" "${out:?}"

  # Qt finds emscripten through an SDK's layout: $EMSDK/.emscripten names
  # the folder, under $EMSDK, that holds emcc and the toolchain file.
  # Debian's emscripten is installed in one folder of its own, so a
  # stand-in SDK names it through a link. With it, Qt's own detection, its
  # version check and its finalising of the program all work as they are.
  local emsdk=$qt_src/emsdk
  mkdir -p "$emsdk/upstream"
  ln -sfn /usr/share/emscripten "$emsdk/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
  export EMSDK=$emsdk
  # Qt's tools (moc, rcc) want a UTF-8 locale and say so on each run.
  export LC_ALL=C.UTF-8
  # emscripten's JavaScript optimiser requires acorn, which Debian keeps
  # where node does not look by itself.
  export NODE_PATH=/usr/share/nodejs

  # Qt's base, static and single-threaded (Qt's default for the browser),
  # with only what the game uses: Core, Gui, Widgets and the browser's
  # platform plugin, with Qt's own copies of the libraries it needs. As in
  # scripts/windows.sh: everything compiled for size, and left out what
  # the game never shows though Qt's code reaches it, so that the static
  # link would keep it. Unlike there:
  # - OpenGL stays: Qt 6.8.2's platform plugin builds its backing store,
  #   which every widget draws into, only with OpenGL, and includes
  #   OpenGL's texture blitter either way (it does not compile without).
  #   The widgets still draw through the canvas's 2D context, not WebGL;
  # - FreeType stays: the browser has no font rasteriser that Qt can use;
  # - a unity build: about the same wall time on many cores, but 12 minutes
  #   of processor time rather than 16, which is what a two-core machine
  #   waits for.
  local qt_flags=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DQT_UNITY_BUILD=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    "${qt_for_the_window[@]}"
  )
  recipe() {
    echo "qt6-base $qt_version"
    echo "emscripten $emscripten_version"
    printf '%s\n' "${qt_flags[@]}"
    qt_patches_recipe
  }

  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(recipe)" ] && [ -f "$qt_wasm/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "Qt for the browser: reusing $qt_wasm"
  else
    echo "Building Qt's base for the browser into $qt_wasm (about 4 minutes on 13 cores)"
    rm -rf "${qt_wasm:?}"
    unpack_qt_source
    local log=$cache/qt-wasm-build.log start=$SECONDS
    echo "Configuring Qt (log: $log)"
    if ! nice cmake -G Ninja -S "$qt_src/src" -B "$qt_src/build" -DCMAKE_INSTALL_PREFIX="$qt_wasm" \
        "${qt_flags[@]}" >"$log" 2>&1; then
      tail -n 30 "$log" >&2
      exit 1
    fi
    echo "Qt configured in $((SECONDS - start)) s"
    build_configured_qt "$log"
    recipe >"$stamp"
  fi
  exec 9>&-

  # The game, compiled for size (its share of the program is small, Qt's
  # is the rest), no warning let through. No tests here: they run on
  # Linux.
  local start=$SECONDS
  local ours
  ours=$(cd "$patches" 2>/dev/null && find . -name '*.patch' -printf '%f\n' | sort | paste -sd, - || true)
  ours=${ours:+"and the game's own (${ours//,/, }, kept in its cmake/web/qt-patches)"}
  cmake -G Ninja -S /src -B "$out" -DCMAKE_TOOLCHAIN_FILE="$qt_wasm/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    "-DNOVELION_QT_SOURCE=Qt's base from Debian's source package qt6-base, version $qt_version, which any Debian mirror and Debian's snapshot archive keep (on Debian 13: apt-get source qt6-base=$qt_version), with Debian's patches ${ours:-and no others}, built with Debian's emscripten $emscripten_version and configured with: ${qt_flags[*]}" \
    >/dev/null
  nice cmake --build "$out" -j"$jobs"
  echo "The game built in $((SECONDS - start)) s"
}

if [ "${1:-}" = --in-root ]; then
  in_root_build "$2" "${3:-no}"
  exit
fi

clean=no
serve=no
for arg in "$@"; do
  case "$arg" in
    --clean) clean=yes ;;
    --serve) serve=yes ;;
    *) echo "usage: $0 [--clean] [--serve]" >&2; exit 2 ;;
  esac
done

# The caller's cache and root, also when sudo runs the rest as root.
cache=${NOVELION_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/novelion}
root=${NOVELION_DEBIAN13_ROOT:-$cache/debian13}
# Qt is built in the cache and --clean removes its Qt: never a folder of
# the machine's own (scripts/debian13.sh checks the root).
# shellcheck source=own-folder.sh
. scripts/own-folder.sh
own_folder "the cache (NOVELION_WEB_CACHE)" "$cache" || exit 2
if [ "$(id -u)" -ne 0 ]; then
  exec sudo env NOVELION_WEB_CACHE="$cache" NOVELION_DEBIAN13_ROOT="$root" NOVELION_PHASES="${NOVELION_PHASES:-}" \
    NOVELION_WEB_PORT="${NOVELION_WEB_PORT:-}" "$repo/scripts/web.sh" "$@"
fi
site=$repo/build-web
mkdir -p "$cache"
[ "$clean" = no ] || rm -rf "${site:?}"

# shellcheck source=phases.sh
. scripts/phases.sh
phase_begin "Web: the page (and Qt for the browser, once)"
NOVELION_DEBIAN13_ROOT=$root scripts/debian13.sh --bind "$cache" -- \
  scripts/web.sh --in-root "$cache" "$clean"

# The site alone, out of the root's build folder.
built=$root/src/build-web
rm -rf "${site:?}.partial"
mkdir -p "$site.partial"
for file in index.html novelion.png novelion.js novelion.wasm qtloader.js; do
  cp "$built/$file" "$site.partial/"
done
cp -r "$built/licenses" "$site.partial/"
rm -rf "${site:?}"
mv "$site.partial" "$site"
wasm_bytes=$(stat -c %s "$site/novelion.wasm")
wasm_gzip=$(gzip -9 -c "$site/novelion.wasm" | wc -c)
echo "The page is in $site: novelion.wasm $wasm_bytes bytes, $wasm_gzip gzipped"
phase_end

if [ "$serve" = yes ]; then
  port=${NOVELION_WEB_PORT:-8000}
  echo "Serving $site at http://127.0.0.1:$port/ (Ctrl-C ends it)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
fi
