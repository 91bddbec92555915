#!/usr/bin/env bash
# Installs the Debian packages that building (deps.sh build), building and
# testing (deps.sh test) or benchmarking (deps.sh bench) needs, and only
# those that are missing, so a second run costs a few dpkg queries.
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
  # The Windows program played under Wine (64-bit only) with Wine's own
  # fonts; Wine's X11 driver opens these X extensions' libraries at run
  # time, only recommended by Debian's package: antialiased text (XRender),
  # the screen's size (XRandR), input and cursors.
  wine wine64 fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3
  desktop-file-utils appstream dpkg-dev file # validating and building the package
  lintian devscripts     # Debian's checks of the package, devscripts for hardening-check
  man-db groff-base      # rendering the manual pages with every warning on
  clang libclang-rt-14-dev   # libFuzzer and clang's sanitizer runtimes for fuzz/run.sh
)
bench_packages=(
  "${build_packages[@]}"
  libbenchmark-dev
  libx11-dev libxdamage-dev libxfixes-dev libxtst-dev   # watching the first frame from outside
  xvfb xdotool fontconfig valgrind
  hyperfine time   # repeated timing with its statistics; peak memory and switches (time -v)
  pulseaudio pulseaudio-utils   # the alert's cost against a private sound server
)

case "${1:-}" in
  build) wanted=("${build_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  bench) wanted=("${bench_packages[@]}") ;;
  *) echo "usage: $0 build|test|bench" >&2; exit 2 ;;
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
