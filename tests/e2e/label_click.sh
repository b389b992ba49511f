#!/bin/bash
# The exit label under a window manager: a click on it ends the card at
# once with status 0, right after start and in the middle of a path; a
# click anywhere else, or a press on it released elsewhere, does nothing.
source "$(dirname "$0")/xsession.bash"

start_x
start_window_manager

# Right after start, before the first picture has moved far.
start_card
label_click_ends_card "right after start" "$card_window" 1

start_card
sleep 2
click_outside_label

label_click_ends_card "during the slideshow" "$card_window" 1
echo "label_click: ok"
