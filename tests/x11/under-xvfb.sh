#!/bin/sh
# Runs a window test program on its own Xvfb server, either bare (no window
# manager: a window gets the focus only when a program asks for it) or with
# the openbox window manager, on a screen of 1280 x 1024 or of the size that
# XVFB_SKAERM gives (e.g. 800x600).
#   under-xvfb.sh bare|openbox PROGRAM [ARGUMENTS...]
set -eu
case "${1:-}" in
bare | openbox) ;;
*)
    echo "usage: $0 bare|openbox PROGRAM [ARGUMENTS...]" >&2
    exit 2
    ;;
esac
exec xvfb-run -a -s "-screen 0 ${XVFB_SKAERM:-1280x1024}x24" sh -c '
    vinduer=$1
    shift
    wm=
    if [ "$vinduer" = openbox ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        wm=$!
        # Ready when it announces itself on the root window.
        n=0
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
            n=$((n + 1))
            if [ $n -gt 300 ]; then
                echo "openbox did not start" >&2
                exit 1
            fi
            sleep 0.1
        done
    fi
    echo "X server $DISPLAY, window manager: $vinduer"
    rc=0
    "$@" || rc=$?
    if [ -n "$wm" ]; then
        kill "$wm"
    fi
    exit $rc
' sh "$@"
