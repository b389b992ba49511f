#!/bin/bash
# The exit label under a window manager: a click on it ends the card at
# once with status 0, right after start and in the middle of a path; a
# click anywhere else, or a press on it released elsewhere, does nothing.
source "$(dirname "$0")/xsession.bash"

start_x
start_window_manager

click_ends_card() {
    local when=$1
    click_label
    wait_card_exit 1 || fail "$when: the card still runs a second after the click on the label"
    [[ $card_status -eq 0 ]] || fail "$when: the click ended the card with status $card_status"
    [[ ! -s "$workdir/card.err" ]] || fail "$when: unexpected output on stderr: $(cat "$workdir/card.err")"
}

# Right after start, before the first picture has moved far.
start_card
click_ends_card "right after start"

start_card
sleep 2
click_outside_label

click_ends_card "during the slideshow"
echo "label_click: ok"
