# shellcheck shell=bash
# Sourced by the end-to-end tests that start processes of their own.
#   wait_for SECONDS COMMAND...   polls until the command succeeds, for at
#                                 most that long; fails if it never does
#   end_started                   ends every pid in the array `pids`, the
#                                 last started first, and reaps it

wait_for() {
  local tries=$(($1 * 20))
  shift
  until "$@"; do
    ((--tries > 0)) || return 1
    sleep 0.05
  done
}

# shellcheck disable=SC2154 # pids is the caller's
end_started() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
