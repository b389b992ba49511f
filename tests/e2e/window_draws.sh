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

# Where no picture is at the start, the client area is the background's
# top-left part, pixel for pixel.
convert "$LUMARET_SOURCE_DIR/assets/background.jpg" "$workdir/background.png"
for region in 200x150+600+100 45x40+962+640 1007x40+0+675; do
    convert "$workdir/first.png" -crop "$region" +repage "$workdir/shown.png"
    convert "$workdir/background.png" -crop "$region" +repage "$workdir/expected.png"
    error=$(compare -metric RMSE "$workdir/shown.png" "$workdir/expected.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
    awk -v e="$error" 'BEGIN { exit !(e < 0.02) }' || fail "region $region differs from the background (RMSE $error)"
done

# The label's box is 888,648 to 961,665; its caption is red.
red=$(count_red "$workdir/first.png" 73x17+888+648)
[[ $red -ge 40 ]] || fail "only $red red pixels in the label's box"

sleep 1
screenshot "$workdir/second.png"
changed=$(compare -metric AE "$workdir/first.png" "$workdir/second.png" null: 2>&1) || true
[[ $changed -gt 0 ]] || fail "nothing moved in a second"
card_alive || fail "the card ended on its own: $(cat "$workdir/card.err")"
echo "window_draws: ok ($red red pixels, $changed pixels changed)"
