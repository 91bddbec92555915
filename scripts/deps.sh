#!/usr/bin/env bash
# Installs the Debian packages that building (deps.sh build), building and
# testing (deps.sh test), benchmarking (deps.sh bench), building for
# Windows (deps.sh windows, for scripts/windows.sh), building for the
# browser (deps.sh web, for scripts/web.sh) and testing
# it (deps.sh web-tests, and deps.sh npm where there is no npm) or making
# another release's root (deps.sh root, for scripts/debian13.sh) needs, and
# only those that are missing, so a second run costs a few dpkg queries.
set -euo pipefail

build_packages=(
  cmake g++ make
  qt6-base-dev
  fonts-ipafont-gothic   # the Japanese gothic that stands in for the layout's font
  # The alert through the desktop's sound theme: libcanberra's header (it
  # brings the library and the freedesktop theme), its sound-server driver
  # and libpulse's header, both libraries opened on the first alert; libxcb's
  # header for reading the desktop's event-sound switch.
  libcanberra-dev libcanberra-pulse libpulse-dev libxcb1-dev
  qt6-wayland            # running natively on a Wayland desktop
)
test_packages=(
  "${build_packages[@]}"
  ccache                 # a fresh clone compiles only what changed since the last build
  libgtest-dev
  qt6-base-private-dev   # switching accessibility on in the window tests, as a screen reader does
  valgrind               # the whole game under memcheck
  xvfb xdotool xclip imagemagick x11-utils   # the end-to-end test in a real X server
  pulseaudio pulseaudio-utils sox x11-xkb-utils xsettingsd   # the alert heard from a private sound server
  weston                 # the window under a real Wayland compositor
  sway grim wtype python3   # under a tiling one: its screen read, a virtual keyboard, its tree read
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi   # playing it through the accessibility stack
  # ...and heard through Debian's screen reader: Orca, its speech server with
  # the generic module and libao's null output, the window manager, and the
  # Japanese locale's sources (the test compiles the locale for itself).
  orca speech-dispatcher speech-dispatcher-audio-plugins libao4 metacity locales libc-bin x11-xkb-utils
  desktop-file-utils appstream dpkg-dev file # validating and building the package
  lintian devscripts     # Debian's checks of the package, devscripts for hardening-check
  man-db groff-base      # rendering the manual pages with every warning on
  # libFuzzer and the sanitizer runtimes for fuzz/run.sh: the release's default
  # clang and its runtime under the release's own name for it (the runtime
  # package carries clang's version, 14 on Debian 12 and 19 on 13).
  clang libclang-rt-dev
  shellcheck             # the project's own shell scripts, checked
)
bench_packages=(
  "${build_packages[@]}"
  libbenchmark-dev
  libx11-dev libxdamage-dev libxfixes-dev libxtst-dev   # watching the first frame from outside
  xvfb xdotool fontconfig valgrind
  hyperfine time   # repeated timing with its statistics; peak memory and switches (time -v)
  pulseaudio pulseaudio-utils   # the alert's cost against a private sound server
)
windows_packages=(
  cmake ninja-build
  g++-mingw-w64-x86-64-posix mingw-w64-tools   # MinGW-w64 (its POSIX-threads variant, as the toolchain file names)
  icoutils imagemagick   # the program's icon as a Windows .ico
  nsis                   # the installer
  binutils-mingw-w64-x86-64   # the tests of the program: its PE headers
  # It played, and its installer run, under Wine (64-bit only) with Wine's own
  # fonts, and a Latin font for a prefix without a Japanese one; Wine's X11
  # driver opens these X extensions' libraries at run
  # time, only recommended by Debian's package: antialiased text (XRender),
  # the screen's size (XRandR), input and cursors.
  wine wine64 fonts-wine fonts-dejavu-core libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3
  mingw-w64-common       # the runtime's notices the packages carry
)
web_packages=(
  # The page, built on this machine: emscripten (with its clang, binaryen,
  # node, and node's acorn for its JavaScript optimiser), and the host's
  # compiler for the tools the page is made with.
  emscripten nodejs node-acorn cmake make g++
  # The Japanese font, cut down to the form's characters and served as WOFF2
  # (fontTools compresses it with Brotli), and the sizes reported with Brotli.
  fonts-ipafont-gothic python3 python3-fonttools python3-brotli brotli
  librsvg2-bin           # the home screen's icons, drawn from the game's SVG icon
)
web_test_packages=(
  chromium python3       # the page played in Debian's browsers: Chromium,
  firefox-esr            # Firefox ESR (both through puppeteer-core),
  pulseaudio             # a private sound server, without which Firefox keeps its audio suspended
  webkit2gtk-driver xvfb # and WebKitGTK's MiniBrowser through WebKitWebDriver, in an Xvfb
  # Orca hearing the page in Chromium, through tests/e2e's private session.
  orca speech-dispatcher speech-dispatcher-audio-plugins libao4 metacity locales libc-bin
  # ...and Firefox's tree read over AT-SPI in the same kind of session.
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi xdotool x11-utils
  imagemagick fonts-ipafont-gothic   # the Linux window photographed for the same-form test
  brotli                 # bench/web: the page's sizes as a static host sends them
)
npm_packages=(
  nodejs npm             # the page's test (puppeteer-core, which drives the installed browser)
)
root_packages=(
  debootstrap
  util-linux             # unshare and flock
)

case "${1:-}" in
  build) wanted=("${build_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  bench) wanted=("${bench_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  web) wanted=("${web_packages[@]}") ;;
  web-tests) wanted=("${web_test_packages[@]}") ;;
  npm) wanted=("${npm_packages[@]}") ;;
  root) wanted=("${root_packages[@]}") ;;
  *) echo "usage: $0 build|test|bench|windows|web|web-tests|npm|root" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
