# shellcheck shell=bash
# Timing of the test scripts' phases, sourced by them. Each phase is written
# as one line (start and end in seconds since the epoch, exit code, name) to
# the file named by NOVELION_PHASES, which the scripts a script starts
# inherit, so that phases run side by side, or inside another release's
# root, come together in one table.
#
#   phase_begin "Debian 12: build"; ...; phase_end
#
# A phase still open when its script exits (a command failed under set -e)
# is written with that exit code. A script that finds NOVELION_PHASES unset
# is the outermost one: it keeps the file, and prints the table as it exits.

_phase_name=
_phase_start=
_phase_owner=
if [ -z "${NOVELION_PHASES:-}" ]; then
  NOVELION_PHASES=$(mktemp)
  export NOVELION_PHASES
  _phase_owner=yes
fi

# START STATUS NAME, ending now.
_phase_write() {
  printf '%s\t%s\t%s\t%s\n' "$1" "$(date +%s)" "$2" "$3" >>"$NOVELION_PHASES"
}

phase_begin() {
  [ -z "$_phase_name" ] || phase_end
  _phase_name=$1
  _phase_start=$(date +%s)
  printf '\n== %s\n' "$_phase_name" >&2
}

phase_end() {
  local status=${1:-0}
  [ -n "$_phase_name" ] || return 0
  _phase_write "$_phase_start" "$status" "$_phase_name"
  _phase_name=
}

# Runs CMD as one phase of its own, for a phase that runs beside others in
# the background: phase_run NAME CMD... &
phase_run() {
  local name=$1 start status=0
  shift
  start=$(date +%s)
  "$@" || status=$?
  _phase_write "$start" "$status" "$name"
  return "$status"
}

_phase_at_exit() {
  local status=$?
  phase_end "$status"
  if [ -n "$_phase_owner" ]; then
    echo >&2
    phase_table "$NOVELION_PHASES" >&2
    rm -f "${NOVELION_PHASES:?}"
  fi
  return "$status"
}
trap _phase_at_exit EXIT

# The table of the phases in FILE, in the order they started, with the
# minutes from the first start and the minutes each took.
phase_table() {
  sort -n -k1,1 "$1" | awk -F '\t' '
    BEGIN { print "Phases, in minutes (phases run side by side overlap):"; print "   start    took  phase" }
    NR == 1 { first = $1 }
    {
      if ($2 > last) last = $2
      printf "  %6.1f  %6.1f  %s%s\n", ($1 - first) / 60, ($2 - $1) / 60, $4, ($3 == 0 ? "" : "  (failed, exit code " $3 ")")
    }
    END { if (NR) printf "  all in %.1f min\n", (last - first) / 60 }'
}
