#!/bin/bash
# What the card draws, here without a window manager: the background
# unscaled from the client origin, the red exit label inside its box and
# nothing of it beyond, and a picture that moves.
source "$(dirname "$0")/xsession.bash"
: "${LUMARET_SOURCE_DIR:?set by CTest}"

start_x
start_card
sleep 0.3
screenshot "$workdir/first.png"

check_background_and_label "$workdir/first.png"

sleep 1
screenshot "$workdir/second.png"
changed=$(compare -metric AE "$workdir/first.png" "$workdir/second.png" null: 2>&1) || true
[[ $changed -gt 0 ]] || fail "nothing moved in a second"
card_alive || fail "the card ended on its own: $(cat "$workdir/card.err")"
echo "window_draws: ok ($red red pixels, $changed pixels changed)"
