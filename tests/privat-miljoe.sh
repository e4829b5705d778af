#!/bin/sh
# Runs one test process in surroundings of its own: HOME, the XDG folders and
# TMPDIR point into a new folder that is removed when the process ends, and
# the desktop session the tests were started from is out of reach. No test
# then sees what the user has or what an earlier test left, and two runs at
# the same moment share no file. Every test goes through it (tests/CMakeLists.txt).
#   privat-miljoe.sh PROGRAM [ARGUMENTS...]
set -eu
if [ $# -eq 0 ]; then
    echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
mappe=$(mktemp -d "${TMPDIR:-/tmp}/vexanomi-test.XXXXXXXXXX")
trap 'rm -rf "$mappe"' EXIT
# Private like a real home; the test's own files keep the usual umask.
(
    umask 077
    mkdir -p "$mappe/hjem/.config" "$mappe/hjem/.local/share" "$mappe/hjem/.local/state" \
        "$mappe/hjem/.cache" "$mappe/koersel" "$mappe/tmp"
)
export HOME="$mappe/hjem"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_STATE_HOME="$HOME/.local/state"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$mappe/koersel"
export TMPDIR="$mappe/tmp"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS

# The test runs beside the script, with the script's standard input, so that
# a stop from outside is passed on to it at once and the folder still goes.
test=
stop() {
    if [ -n "$test" ]; then
        kill -TERM "$test" 2>/dev/null || true
        wait "$test" 2>/dev/null || true
    fi
    exit "$1"
}
trap 'stop 129' HUP
trap 'stop 130' INT
trap 'stop 143' TERM
exec 3<&0
"$@" <&3 3<&- &
test=$!
exec 3<&-
rc=0
wait "$test" || rc=$?
exit $rc
