#!/usr/bin/env bash
# Builds the game for 64-bit Windows on Debian 12, from Debian's packages
# alone:
#
#   scripts/windows.sh [--clean]
#
# writes into build-windows/:
#   novelion.exe                        one static GUI program, no DLL beside it
#   novelion-<version>-windows-x64.zip  it, the licences and a readme
#   novelion-setup.exe                  the installer (NSIS)
#
# Qt's base is cross-built once, from Debian's own qt6-base source package of
# the same version as the host's Qt tools, into the cache
# ${XDG_CACHE_HOME:-~/.cache}/novelion/ (qt-src: the source and its build;
# qt-win: the installed static Qt). A recipe stamp in qt-win records how it
# was built (the configure flags, the patches, the toolchain file, the
# source's version); a changed recipe builds Qt afresh, an unchanged one
# reuses it. --clean removes the cache's Qt and build-windows/ first.
#
# Qt's build takes about 25 minutes on two cores (45 minutes of processor
# time); the game then about a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=qt-source.sh
. scripts/qt-source.sh
# shellcheck source=own-folder.sh
. scripts/own-folder.sh

clean=no
case "${1:-}" in
  --clean) clean=yes ;;
  "") ;;
  *) echo "usage: $0 [--clean]" >&2; exit 2 ;;
esac

scripts/deps.sh windows

repo=$PWD
cache=${XDG_CACHE_HOME:-$HOME/.cache}/novelion
# Qt is built in it and --clean removes its Qt: never a folder of the
# machine's own.
own_folder "the cache (XDG_CACHE_HOME/novelion)" "$cache" || exit 2
qt_src=$cache/qt-src
qt_win=$cache/qt-win
stamp=$qt_win/novelion-recipe
toolchain=$repo/cmake/windows/mingw-w64-x86_64.cmake
patches=$repo/cmake/windows/qt-patches
out=$repo/build-windows
jobs=$(nproc)

# Qt's base, static, with only what the game uses: Core, Gui, Widgets and
# the Windows platform plugin, Qt's own copies of the libraries it needs,
# and every section separate so the game's link can drop what it leaves
# unused. Why the less obvious ones are off:
# - INPUT_opengl=no: FEATURE_opengl=OFF alone leaves Qt 6.4's dynamic
#   OpenGL on, and the platform plugin then calls what was not built;
# - directwrite3: the plugin would use the DirectWrite font database, which
#   Qt's Gui only builds with direct2d, and the game needs neither (GDI's
#   font database draws its texts);
# - tabletevent: Debian's +dfsg source leaves out the Wintab header it needs;
# - jpeg, gif, ico, the network, SQL, D-Bus, XML and the rest: unused;
# - optimize_size: every module compiled for size (-Os), Core and Gui too,
#   which a Release build would compile with -O3: a 6 x 6 board draws in no
#   time either way, and the program is a third smaller (19.3 MB to 12.6 MB);
# - what the game never shows, though Qt's own code reaches it, so that a
#   static link keeps it unless it is not built: style sheets, the canvas
#   (graphicsview, and with it graphicseffect), Markdown and ODF; the
#   file, colour, font, progress and error dialogs and wizards (QDialog
#   looks each up); the calendar and the date and time editors; MDI areas;
#   the 370 kB built-in MIME database (QIcon reads a file's type from it
#   only for a file name without a suffix, and the game has no such icon).
#   Main windows, message boxes, input dialogs and with them combo boxes
#   stay: Qt 6.4.2's Widgets and its Windows style include their headers
#   unguarded.
qt_flags=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  "-DCMAKE_C_FLAGS=-ffunction-sections -fdata-sections" "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DINPUT_opengl=no
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF
  -DFEATURE_icu=OFF -DFEATURE_freetype=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  "${qt_for_the_window[@]}"
)

# The source is the one of the host's Qt tools: a cross build of Qt needs
# the host's moc, rcc and uic of its own version.
qt_version=$(qt_source_version)

# The recipe, as text: what the stamp holds and compares.
recipe() {
  echo "qt6-base $qt_version"
  printf '%s\n' "${qt_flags[@]}"
  echo "toolchain $(sha256sum <"$toolchain" | cut -d' ' -f1)"
  qt_patches_recipe
}

# A Qt in the cache without a stamp (installed by hand, with the same
# commands) is taken as this recipe's when its build's CMake cache holds
# every flag of it, its source is this version with no patch to apply, and
# its toolchain file reads as this one.
built_by_this_recipe() {
  local cmake_cache=$qt_src/build/CMakeCache.txt flag name value used
  [ -f "$qt_win/lib/cmake/Qt6/Qt6Config.cmake" ] && [ -f "$cmake_cache" ] || return 1
  [ -f "$(qt_source_dsc)" ] || return 1
  compgen -G "$patches/*.patch" >/dev/null && return 1
  for flag in "${qt_flags[@]}"; do
    flag=${flag#-D}
    name=${flag%%=*}
    value=${flag#*=}
    grep -qxF -e "$name:BOOL=$value" -e "$name:STRING=$value" -e "$name:UNINITIALIZED=$value" \
      -e "$name:PATH=$value" -e "$name:FILEPATH=$value" "$cmake_cache" || return 1
  done
  used=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$cmake_cache")
  [ -f "$used" ] && cmp -s "$used" "$toolchain" || return 1
  grep -qxF "CMAKE_INSTALL_PREFIX:PATH=$qt_win" "$cmake_cache"
}

build_qt() {
  echo "Building Qt's base for Windows into $qt_win (about 25 minutes on two cores)"
  rm -rf "${qt_win:?}"
  unpack_qt_source
  local log=$cache/qt-build.log
  echo "Configuring Qt (log: $log)"
  if ! nice cmake -G Ninja -S "$qt_src/src" -B "$qt_src/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_INSTALL_PREFIX="$qt_win" "${qt_flags[@]}" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    exit 1
  fi
  build_configured_qt "$log"
}

# One Qt build in the cache at a time: a second run waits for the first,
# and a build started by hand in the cache's build directory is left alone.
lock_qt_build "$cache/qt.lock"

if [ "$clean" = yes ]; then
  rm -rf "${qt_win:?}" "${qt_src:?}" "${out:?}"
fi

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(recipe)" ] && [ -f "$qt_win/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "Qt for Windows: reusing $qt_win"
elif [ ! -f "$stamp" ] && built_by_this_recipe; then
  echo "Qt for Windows: reusing $qt_win, built by this recipe"
  recipe >"$stamp"
else
  build_qt
  recipe >"$stamp"
fi

exec 9>&-

# The game: a Release build, stripped as it links; the Qt it links is said
# in the packages. No tests here: they run on Linux against this build
# (ctest with -DNOVELION_WINDOWS_EXE=build-windows/novelion.exe).
start=$SECONDS
ours=$(cd "$patches" 2>/dev/null && ls -- *.patch 2>/dev/null | paste -sd, - || true)
ours=${ours:+"and the game's own (${ours//,/, }, kept in its cmake/windows/qt-patches)"}
# Qt's toolchain file puts its prefix among the searched roots and then
# loads ours.
cmake -G Ninja -S "$repo" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$qt_win/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  "-DNOVELION_QT_SOURCE=Qt's base from Debian's source package qt6-base, version $qt_version, which any Debian mirror and Debian's snapshot archive keep (on Debian 12: apt-get source qt6-base=$qt_version), with Debian's patches ${ours:-and no others}, configured with: ${qt_flags[*]}"
nice cmake --build "$out" -j"$jobs"
echo "The game built in $((SECONDS - start)) s:"
ls -l "$out/novelion.exe" "$out"/novelion-*-windows-x64.zip "$out/novelion-setup.exe"
# The program as shipped: hardened, one file, only Windows' DLLs.
tests/windows/pe-hardening.sh "$out/novelion.exe"
