#!/bin/bash
# Where no installed font can draw the label, the card reports a run-time
# error (one line on stderr and a message box) before its window shows,
# and ends with status 1 once the message is acknowledged.
source "$(dirname "$0")/xsession.bash"

start_x

# A fontconfig setup that knows no font directory at all.
cat >"$workdir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$workdir/fontcache</cachedir></fontconfig>
CONF

FONTCONFIG_FILE="$workdir/fonts.conf" "$lumaret" >"$workdir/card.out" 2>"$workdir/card.err" &
card_pid=$!
started_pids+=("$card_pid")

# The box carries neither the card's pid nor a title xdotool can match, so
# it is found in the window tree by its title.
box=
for _ in $(seq 100); do
    box=$(xwininfo -root -tree | awk '$2 == "\"LUMARET\":" { print $1; exit }')
    [[ -n "$box" ]] && break
    sleep 0.1
done
[[ -n "$box" ]] || fail "no message box: $(cat "$workdir/card.err")"
[[ $(wc -l <"$workdir/card.err") -eq 1 ]] || fail "stderr reads: $(cat "$workdir/card.err")"
grep -q "^lumaret: Run-time error '482': Font not found" "$workdir/card.err" || fail "stderr reads: $(cat "$workdir/card.err")"
if xdotool search --onlyvisible --pid "$card_pid" >/dev/null; then
    fail "the card's window showed although its label cannot be drawn"
fi

xdotool key --window "$box" Return 2>/dev/null
wait_card_exit 5 || fail "the card still runs after its error message was acknowledged"
[[ $card_status -eq 1 ]] || fail "the card ended with status $card_status, expected 1"
echo "label_font_missing: ok"
