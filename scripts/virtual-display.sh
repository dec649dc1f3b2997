#!/bin/sh
# Runs a command on a virtual X server of its own: virtual-display.sh COMMAND [ARGUMENT...].
# The server picks a free display itself and reports it (-displayfd), so any number of these
# can start at once without two ever sharing a display, as they could when each guessed a
# free number from lock files first. The server is stopped however the command ends; if this
# script is killed outright, the server still ends when its last client goes (-terminate).
set -eu
scratch=$(mktemp -d "${TMPDIR:-/tmp}/virtual-display.XXXXXX")
server=""
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop_server EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server reads every cookie in its authority file whatever display the entry names; the
# client looks its cookie up by display, so the entry for the real number follows below.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$scratch/authority"
xauth -q -f "$scratch/authority" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
mkfifo "$scratch/display"
# A session of its own keeps a Ctrl+C at the terminal from reaching the server before the
# command, which would see its display vanish; the trap stops the server after the command.
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -terminate \
  -auth "$scratch/authority" 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
display=""
read -r display <"$scratch/display" || true
if [ -z "$display" ]; then
  echo "virtual-display.sh: the virtual X server did not start:" >&2
  cat "$scratch/server.log" >&2
  exit 1
fi
xauth -q -f "$scratch/authority" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie"

status=0
DISPLAY=":$display" XAUTHORITY="$scratch/authority" "$@" || status=$?
exit "$status"
