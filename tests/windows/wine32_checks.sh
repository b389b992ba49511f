#!/bin/bash
# The checks on the 32-bit Windows programs, run under Debian's 32-bit Wine
# inside the Debian 12 system that tests/windows/wine32.sh picked (a chroot
# or a virtual machine). The card must show its window with the Greek
# caption and the stored client size, draw the background and the whole red
# exit label, move its pictures, end with status 0 on a click on the label
# and on nothing else; the probe must print exactly what the native probe
# printed before.
# It runs in a copy of the tree's layout: LUMARET_SOURCE_DIR and
# LUMARET_BUILD_DIR both name the directory that holds LUMARET.exe,
# probe/lumaret-probe.exe, expected/trace and expected/tables (the native
# probe's output), assets/ and tests/. The first screenshot is left there as
# out/card.png.
: "${LUMARET_SOURCE_DIR:?set by wine32.sh}"
source "$LUMARET_SOURCE_DIR/tests/e2e/xsession.bash"

payload=$LUMARET_SOURCE_DIR
caption='VELMORA     <<<  ΧΡΟΝΙΑ ΠΟΛΛΑ!!!! >>>'
# Wine under software emulation starts in tens of seconds, not in one.
card_start_seconds=180
card_settle_seconds=2

# A fresh prefix. No offer to download Mono or Gecko, which nothing here needs
# and which would wait for a click; no crash debugger, which would hang.
export WINEPREFIX=$workdir/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe=d'
stop_wine() {
    timeout 20 wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
}
trap 'stop_wine; cleanup' EXIT

start_x
start_window_manager
timeout 600 wine wineboot -i >"$workdir/wineboot.log" 2>&1 \
    || { cat "$workdir/wineboot.log" >&2; fail "wineboot could not make the prefix"; }
echo "wine32_checks: $(wine --version), prefix made after ${SECONDS} s"

# The slideshow's arithmetic and the tables of the 32-bit Windows build
# match the native build's, byte for byte but for the line ends.
for what in "trace 40000" tables; do
    name=${what%% *}
    # shellcheck disable=SC2086 # the probe's command and its count
    timeout 600 wine "$payload/probe/lumaret-probe.exe" $what 2>"$workdir/probe.err" | tr -d '\r' >"$workdir/$name" \
        || fail "lumaret-probe.exe $what failed: $(cat "$workdir/probe.err")"
    if ! cmp -s "$payload/expected/$name" "$workdir/$name"; then
        echo "wine32_checks: '$what' differs (native < > 32-bit Windows), first differences:" >&2
        diff "$payload/expected/$name" "$workdir/$name" | head -n 20 >&2 || true
        fail "lumaret-probe.exe $what differs from the native probe"
    fi
    echo "wine32_checks: lumaret-probe.exe $what equals the native probe's ($(wc -l <"$workdir/$name") lines), after ${SECONDS} s"
done

start_card wine "$payload/LUMARET.exe"
sleep 1
screenshot "$workdir/first.png"
mkdir -p "$payload/out"
cp "$workdir/first.png" "$payload/out/card.png"

title=$(LC_ALL=C.UTF-8 xprop -id "$card_window" -notype _NET_WM_NAME)
[ "$title" = "_NET_WM_NAME = \"$caption\"" ] || fail "the window's title reads: $title"
size=$(client_size)
[ "$size" = 1007x715 ] || fail "the client area is $size, not 1007x715"

check_background_and_label "$workdir/first.png"
# The whole caption fits its box. In Liberation Sans, as in Arial, it ends
# in the "t" of "Exit" a pixel or two short of the box's right edge; a wider
# font runs on to the edge and is cut there, after the "E".
last_red=$(convert "$workdir/first.png" -crop 73x17+888+648 +repage -depth 8 txt:- |
    awk 'NR > 1 {
        split($1, p, /[,:]/)
        split(substr($2, 2), c, ",")
        if (c[1] + 0 >= 150 && c[2] + 0 <= 80 && c[3] + 0 <= 80 && p[1] + 888 > last) last = p[1] + 888
    } END { print last + 0 }')
((last_red >= 954 && last_red <= 959)) ||
    fail "the label's caption ends at x=$last_red, not within 954 to 959: it is not drawn whole in its box"

sleep 1
screenshot "$workdir/second.png"
changed=$(compare -metric AE "$workdir/first.png" "$workdir/second.png" null: 2>&1) || true
[[ $changed -gt 0 ]] || fail "nothing moved in a second"

click_outside_label
click_label
wait_card_exit 60 || fail "the card still runs a minute after the click on the label"
[[ $card_status -eq 0 ]] || fail "the click on the label ended the card with status $card_status"
echo "wine32_checks: ok after ${SECONDS} s ($red red pixels in the label, ending at x=$last_red; $changed pixels changed in a second)"
