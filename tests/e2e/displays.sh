#!/bin/bash
# The card on X screens unlike the usual one. At depths 30, 24, 16 and 15 it
# draws its background and label as at 24; at depth 8 (palette colour),
# which it cannot draw, it says so in one line and ends with status 1. On
# screens smaller than its window the window's top-left corner, title bar
# included, stays on the screen.
source "$(dirname "$0")/xsession.bash"

# Five bits a channel (16 and 15) cut each colour by up to 1/32.
for depth in 30 24 16 15; do
    max_error=0.02
    ((depth >= 24)) || max_error=0.04
    start_x "1280x1024x$depth"
    start_card
    wait_first_frame "$card_window"
    screenshot "$workdir/depth$depth.png"
    card_alive || fail "depth $depth: the card ended: $(cat "$workdir/card.err")"
    check_background_and_label "$workdir/depth$depth.png" "$max_error"
    [[ ! -s "$workdir/card.err" ]] || fail "depth $depth: stderr reads $(cat "$workdir/card.err")"
    echo "depth $depth: background and label drawn ($red red pixels)"
    stop_all
done

start_x 1280x1024x8
status=0
timeout 10 "$lumaret" >"$workdir/card.out" 2>"$workdir/card.err" || status=$?
[[ $status -eq 1 ]] || fail "depth 8: exit status $status, expected 1"
[[ $(wc -l <"$workdir/card.err") -eq 1 ]] || fail "depth 8: stderr reads $(cat "$workdir/card.err")"
grep -q '^lumaret: .*8-bit' "$workdir/card.err" || fail "depth 8: stderr reads $(cat "$workdir/card.err")"
echo "depth 8: status $status, $(cat "$workdir/card.err")"
stop_all

# The frame's top-left corner on the screen, with and without a window
# manager (without one there is no frame).
for screen in 640x480 800x600; do
    for manager in openbox none; do
        start_x "${screen}x24"
        [[ $manager == none ]] || start_window_manager "$manager"
        start_card
        read -r x y < <(xwininfo -id "$card_window" |
            awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }')
        left=0
        top=0
        if [[ $manager != none ]]; then
            read -r left _ top _ < <(xprop -id "$card_window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
        fi
        ((x - left >= 0 && y - top >= 0)) ||
            fail "$screen, $manager: the frame's top-left corner is at $((x - left)),$((y - top))"
        echo "$screen, window manager $manager: frame at $((x - left)),$((y - top))"
        stop_all
    done
done
echo "displays: ok"
