#!/bin/bash
# The exit label under a window manager: a click on it ends the card at
# once with status 0, right after start and in the middle of a path; a
# click anywhere else, or a press on it released elsewhere, does nothing.
source "$(dirname "$0")/xsession.bash"

# A point inside the label's box, 888,648 to 961,665 of the client area.
label_x=900
label_y=656

start_x
start_window_manager

click_ends_card() {
    local when=$1
    xdotool mousemove --window "$card_window" $label_x $label_y click 1
    wait_card_exit 1 || fail "$when: the card still runs a second after the click on the label"
    [[ $card_status -eq 0 ]] || fail "$when: the click ended the card with status $card_status"
    [[ ! -s "$workdir/card.err" ]] || fail "$when: unexpected output on stderr: $(cat "$workdir/card.err")"
}

# Right after start, before the first picture has moved far.
start_card
click_ends_card "right after start"

start_card
sleep 2
# The background, the first picture where it now travels, the far corner,
# and the pixels just left of and just below the label's box.
for point in "500 300" "60 60" "1000 700" "887 656" "900 666"; do
    xdotool mousemove --window "$card_window" $point click 1
done
sleep 0.5
card_alive || fail "a click outside the label ended the card"

# Pressed on the label, released beside it: no click.
xdotool mousemove --window "$card_window" $label_x $label_y mousedown 1
xdotool mousemove --window "$card_window" 500 300 mouseup 1
sleep 0.5
card_alive || fail "a press on the label released elsewhere ended the card"

click_ends_card "during the slideshow"
echo "label_click: ok"
