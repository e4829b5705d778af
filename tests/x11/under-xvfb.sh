#!/bin/sh
# Runs a window test program on an Xvfb server of its own, either bare (no
# window manager: a window gets the focus only when a program asks for it) or
# with the openbox window manager, on a screen of 1280 x 1024 or of the size
# that XVFB_SKAERM gives (e.g. 800x600).
#   under-xvfb.sh bare|openbox PROGRAM [ARGUMENTS...]
# The server takes a free display itself and says which when it is ready
# (-displayfd), so runs started at the same moment never share one. The
# server and the window manager are stopped however the script ends.
set -eu
case "${1:-}" in
bare | openbox) ;;
*)
    echo "usage: $0 bare|openbox PROGRAM [ARGUMENTS...]" >&2
    exit 2
    ;;
esac
vinduer=$1
shift

mappe=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXXXXXX")
xvfb=
wm=
program=
ryd_op() {
    for p in $program $wm; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$mappe"
}
trap ryd_op EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server writes its display number into the pipe once it takes clients;
# if it cannot start, the pipe closes empty.
mkfifo "$mappe/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_SKAERM:-1280x1024}x24" -nolisten tcp \
    3>"$mappe/display" >"$mappe/xvfb.log" 2>&1 &
xvfb=$!
nummer=
read -r nummer <"$mappe/display" || true
if [ -z "$nummer" ]; then
    echo "Xvfb did not start:" >&2
    cat "$mappe/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$nummer"

if [ "$vinduer" = openbox ]; then
    openbox --sm-disable >"$mappe/openbox.log" 2>&1 &
    wm=$!
    # Ready when it announces itself on the root window.
    n=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        n=$((n + 1))
        if [ $n -gt 300 ] || ! kill -0 "$wm" 2>/dev/null; then
            echo "openbox did not start:" >&2
            cat "$mappe/openbox.log" >&2
            exit 1
        fi
        sleep 0.1
    done
fi
echo "X server $DISPLAY, window manager: $vinduer"
# The program runs beside the script, with its standard input, so that a stop
# from outside reaches the clean-up at once.
exec 3<&0
"$@" <&3 3<&- &
program=$!
exec 3<&-
rc=0
wait "$program" || rc=$?
program=
exit $rc
