#!/bin/bash
# The card's window under a window manager: its Greek title, its fixed
# client size and icon, and the close box ending the program with status 0.
source "$(dirname "$0")/xsession.bash"

start_x
start_window_manager
start_card

expected_title='VELMORA     <<<  ΧΡΟΝΙΑ ΠΟΛΛΑ!!!! >>>'
title=$(xprop -id "$card_window" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
[[ "$title" == "$expected_title" ]] || fail "title is '$title'"
# The legacy title too, in a type every window manager decodes (twm under
# LANG=C shows "Untitled" for one typed by a charset's name).
legacy=$(xprop -id "$card_window" WM_NAME)
[[ "$legacy" == "WM_NAME(COMPOUND_TEXT) = \"$expected_title\"" ]] || fail "WM_NAME: $legacy"

xprop -id "$card_window" WM_CLASS | grep -q '"lumaret", "lumaret"' || fail "WM_CLASS: $(xprop -id "$card_window" WM_CLASS)"

geometry=$(xwininfo -id "$card_window")
grep -q 'Width: 1007$' <<<"$geometry" || fail "client width: $geometry"
grep -q 'Height: 715$' <<<"$geometry" || fail "client height: $geometry"

# Not resizable: the size hints pin the minimum and the maximum to the
# client size.
hints=$(xprop -id "$card_window" WM_NORMAL_HINTS)
grep -q 'minimum size: 1007 by 715' <<<"$hints" || fail "minimum size: $hints"
grep -q 'maximum size: 1007 by 715' <<<"$hints" || fail "maximum size: $hints"

xprop -id "$card_window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 window icon"

# The close box: the window manager's close action asks the window to go
# with WM_DELETE_WINDOW, as a click on the box does.
xdotool windowactivate --sync "$card_window"
xdotool key alt+F4
wait_card_exit 5 || fail "the card did not end when its window was closed"
[[ $card_status -eq 0 ]] || fail "closing the window ended the card with status $card_status: $(cat "$workdir/card.err")"
[[ ! -s "$workdir/card.err" ]] || fail "unexpected output on stderr: $(cat "$workdir/card.err")"
echo "window_appears: ok"
