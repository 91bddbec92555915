# shellcheck shell=bash disable=SC2154 # x_dir is the X session's (scripts/x-session.sh, sourced first)
# Sourced, after scripts/x-session.sh, by the scripts that run the Windows
# program under Wine (the tests, the screenshot): a private X server, a
# private Wine prefix in the X session's scratch directory, and the
# program's window. Everything started is ended on exit: the program, the
# prefix's wineserver (and with it every Wine process of that prefix, and
# no other), the X server.
#   wine_session_start PROGRAM.exe   sets DISPLAY, WINEPREFIX, GAME_WINDOW
#   wine_session_cleanup             ends it all (also the EXIT trap)
#   wine_font_install                the Japanese font, into the prefix
# WINE_FONT=latin gives a new prefix a Latin font alone, as a Windows without
# Japanese support has: no Japanese font, but fonts. It is a monospaced one
# (DejaVu Sans Mono), so that not even a caption of Latin letters (Label11's
# address) could pass for the Japanese font's. (Debian's Wine 8 without its 32-bit half finds none of its own
# fonts by itself, and a prefix with no font at all is no Windows: Wine's
# own text boxes end the program there, with nothing to draw with.)
#
# The prefix sees none of this machine's fonts (fontconfig is given an
# empty configuration), only Wine's own and what is installed into it, so
# what the window shows comes from the prefix as a Windows user has it.
# A Japanese Windows has the layout's font, ＭＳ Ｐゴシック, of its own; this
# prefix has the nearest free equal instead, installed as a Windows user
# installs a font: IPA P Gothic's file copied into C:\windows\Fonts and
# entered in the registry's list of installed fonts, and ＭＳ Ｐゴシック
# named as a substitute for it, as Windows' FontSubstitutes key does for the
# fonts it no longer ships.

wine_font_file=/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
wine_latin_font_file=/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf

wine_session_cleanup() {
  # Runs from the EXIT trap, possibly under errexit: nothing here may fail.
  if [ -n "${x_game_pid:-}" ]; then
    kill "$x_game_pid" 2>/dev/null || true
    wait "$x_game_pid" 2>/dev/null || true
    x_game_pid=
  fi
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  x_session_cleanup
}

# A registry file in the form regedit reads Unicode names from: UTF-16 with
# its byte-order mark, CR LF lines.
wine_registry_file() { # FILE LINES...
  printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' "${@:2}" |
    { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$1"
}

wine_prefix_make() {
  mkdir -p "$x_dir/fontconfig" "$x_dir/cache"
  printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig></fontconfig>\n' \
    >"$x_dir/fontconfig/fonts.conf"
  export WINEPREFIX=$x_dir/prefix WINEARCH=win64 WINEDEBUG=-all
  export FONTCONFIG_FILE=$x_dir/fontconfig/fonts.conf XDG_CACHE_HOME=$x_dir/cache
  # Neither the .NET runtime nor the HTML engine: the program needs neither,
  # and without this wineboot would offer to download them.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  # Once on this machine, starved of processor time, a new prefix failed
  # half made ("could not load kernel32.dll"): such a prefix is made again
  # from nothing, once.
  local try
  for try in 1 2; do
    if wineboot --init >"$x_dir/wineboot.log" 2>&1 && wineserver -w; then break; fi
    { echo "wineboot failed (try $try):"; cat "$x_dir/wineboot.log"; } >&2
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "${WINEPREFIX:?}"
    [ "$try" = 1 ] || return 1
  done
  case ${WINE_FONT:-} in
    latin) wine_font_install "$wine_latin_font_file" "DejaVu Sans Mono" ;;
    *) wine_font_install ;;
  esac
}

# The Japanese font, installed into the prefix as described above; or,
# given a FILE and its FAMILY, that font alone, with no substitute.
wine_font_install() { # [FILE FAMILY]
  local file=${1:-$wine_font_file} family=${2:-IPAPGothic} substitute=()
  local key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion'
  [ -n "${1:-}" ] || substitute=("[$key\\FontSubstitutes]" '"ＭＳ Ｐゴシック"="IPAPGothic"' '')
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  mkdir -p "$fonts"
  cp "$file" "$fonts/"
  wine_registry_file "$x_dir/font.reg" \
    "[$key\\Fonts]" "\"$family (TrueType)\"=\"$(basename "$file")\"" '' "${substitute[@]}"
  wine regedit /S "$x_dir/font.reg" >>"$x_dir/wineboot.log" 2>&1
  wineserver -w
}

wine_session_start() {
  # A caller with an EXIT trap of its own calls wine_session_cleanup from it.
  [ -n "$(trap -p EXIT)" ] || trap wine_session_cleanup EXIT
  x_server_start || return 1
  wine_prefix_make || return 1
  wine "$1" 2>"$x_dir/game.log" &
  x_game_pid=$!
  # Generous: the first start in a prefix is slow on a busy machine.
  GAME_WINDOW=$(timeout 180 xdotool search --sync --onlyvisible --name 'ノベリオン' | head -n 1)
  [ -n "$GAME_WINDOW" ] || { echo "no game window:"; cat "$x_dir/game.log"; return 1; } >&2
  # Let the first frame be painted before anyone looks at it.
  sleep 0.5
}
