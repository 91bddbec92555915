# shellcheck shell=bash disable=SC2154 # the caller sets cache, qt_src, qt_version, patches, jobs
# Building Qt's base from Debian's own qt6-base source, for the script that
# builds the game for Windows (windows.sh); sourced, not run. It sets,
# before calling these:
#   cache       its cache folder (apt's lists and downloads go in $cache/apt)
#   qt_src      where the source is fetched, unpacked (src/) and built (build/)
#   qt_version  the qt6-base version to fetch (qt_source_version gives the
#               installed host tools' one)
#   patches     a folder of the game's own *.patch files for Qt, maybe none
#   jobs        how many compilers run at once

# What the build of Qt for the game leaves out or sets: each module compiled
# for size, and out what the window never shows though Qt's
# own code reaches it, so that a static link would keep it (why each:
# scripts/windows.sh).
# shellcheck disable=SC2034 # read by windows.sh and web.sh
qt_for_the_window=(
  -DFEATURE_optimize_size=ON -DFEATURE_style_stylesheet=OFF -DFEATURE_graphicsview=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_filesystemmodel=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_wizard=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_mdiarea=OFF
  -DFEATURE_mimetype_database=OFF
)

# The version of the installed qt6-base-dev, whose moc, rcc and uic a cross
# build of Qt needs to be the source's version. A binary-only rebuild's +bN
# is no version of the source.
qt_source_version() {
  local version
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  echo "${version%+b[0-9]*}"
}

# The source package's .dsc in the cache.
qt_source_dsc() {
  echo "$qt_src/qt6-base_${qt_version#*:}.dsc"
}

# The recipe's lines for the game's own patches, by name and content.
qt_patches_recipe() {
  local patch
  for patch in "$patches"/*.patch; do
    [ -e "$patch" ] && echo "patch $(basename "$patch") $(sha256sum <"$patch" | cut -d' ' -f1)"
  done
  return 0
}

# Debian's qt6-base source of $qt_version, through a private apt
# configuration: deb-src entries for the machine's own mirrors, its lists
# and downloads kept in the cache, so the system's apt is left as it was.
fetch_qt_source() {
  local apt=$cache/apt
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$qt_src"
  rm -f "${apt:?}/sources.list.d/"*
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/$(basename "$file")"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$file" >>"$apt/sources.list.d/machine.list"
  done
  local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources.list.d"
              -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  echo "Fetching Debian's qt6-base $qt_version source"
  apt-get "${opts[@]}" update -qq
  (cd "$qt_src" && apt-get "${opts[@]}" source --download-only -qq "qt6-base=$qt_version")
}

# A fresh $qt_src/src from the source package, fetched if it is not in the
# cache yet, with Debian's patches (applied as it unpacks) and then the
# game's own; the old build directory goes, as a build of another recipe
# leaves generated files that the new one would take for its own.
unpack_qt_source() {
  rm -rf "${qt_src:?}/build" "${qt_src:?}/src"
  [ -f "$(qt_source_dsc)" ] || fetch_qt_source
  dpkg-source --no-check -x "$(qt_source_dsc)" "$qt_src/src" >/dev/null
  local patch
  for patch in "$patches"/*.patch; do
    [ -e "$patch" ] || continue
    echo "Applying $(basename "$patch")"
    patch -d "$qt_src/src" -p1 --quiet --forward <"$patch"
  done
}

# Builds and installs the configured $qt_src/build, appending to LOG and
# showing ninja's progress every 50 steps and at the last, with the time
# taken.
build_configured_qt() {
  local log=$1 start=$SECONDS
  if ! nice ninja -C "$qt_src/build" -j"$jobs" 2>&1 | tee -a "$log" |
      awk '
        match($0, /^\[[0-9]+\/[0-9]+\]/) {
          split(substr($0, 2, RLENGTH - 2), step, "/")
          if (step[1] % 50 == 0 || step[1] == step[2]) {
            printf "Qt: %d of %d steps\n", step[1], step[2]; fflush()
          }
        }'; then
    echo "Qt's build failed; the end of $log:" >&2
    tail -n 30 "$log" >&2
    exit 1
  fi
  nice ninja -C "$qt_src/build" install >>"$log" 2>&1
  echo "Qt built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
}

# One Qt build in $qt_src at a time, through the lock file LOCK on file
# descriptor 9 (held until the caller closes it): a second run waits for
# the first, and a build started by hand in the build directory is left
# alone.
lock_qt_build() {
  mkdir -p "$(dirname "$1")"
  exec 9>"$1"
  flock 9
  local pid
  for pid in $(pgrep -x ninja || true); do
    if [ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" = "$qt_src/build" ]; then
      echo "Qt is being built in $qt_src/build (ninja, pid $pid): run this again when it has finished" >&2
      exit 1
    fi
  done
}
