#!/bin/bash
# The label's font through fontconfig. Where no installed font has Greek
# letters, the closest font draws the label anyway and the card runs as
# usual. Where fontconfig finds no font at all, the card reports a run-time
# error (one line on stderr and a message box) before its window shows and
# ends with status 1 once the message is acknowledged; a signal that ends
# the card while the box is up takes the box with it.
source "$(dirname "$0")/xsession.bash"

start_x

# A fontconfig setup with the given font directory, or none.
font_setup() {
    local name=$1 dir=${2:-}
    cat >"$workdir/$name.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>${dir:+<dir>$dir</dir>}<cachedir>$workdir/$name.cache</cachedir></fontconfig>
CONF
    echo "$workdir/$name.conf"
}
hidden=$(font_setup hidden)
mkdir "$workdir/latin"
pyftsubset /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf --unicodes=U+0020-007E \
    --output-file="$workdir/latin/LatinSans.ttf" 2>/dev/null
latin=$(font_setup latin "$workdir/latin")
FONTCONFIG_FILE=$latin fc-list :lang=el | grep -q . && fail "the Latin-only setup still has Greek letters"

# Starts the card with fonts hidden and waits for its error box; sets box.
start_card_without_fonts() {
    # A card started in the background by a script ignores SIGINT; one
    # started from a terminal does not, and that is the case tested.
    FONTCONFIG_FILE="$hidden" env --default-signal=INT,HUP "$lumaret" >"$workdir/card.out" 2>"$workdir/card.err" &
    card_pid=$!
    started_pids+=("$card_pid")
    # The box carries neither the card's pid nor a title xdotool can match,
    # so it is found in the window tree by its title.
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
}

# No font at all: the box, acknowledged.
start_card_without_fonts
xdotool key --window "$box" Return 2>/dev/null
wait_card_exit 5 || fail "the card still runs after its error message was acknowledged"
[[ $card_status -eq 1 ]] || fail "the card ended with status $card_status, expected 1"
echo "no font, acknowledged: status $card_status"

# No font at all: the card ended by a signal while its box is up.
for signal in TERM INT HUP; do
    start_card_without_fonts
    helpers=$(pgrep -P "$card_pid" | tr '\n' ' ')
    kill -"$signal" "$card_pid"
    wait_card_exit 5 || fail "SIG$signal did not end the card"
    for _ in $(seq 40); do
        xwininfo -root -tree | grep -q '"LUMARET":' || break
        sleep 0.05
    done
    xwininfo -root -tree | grep -q '"LUMARET":' && fail "the error box stayed after SIG$signal ended the card"
    # Gone, or a zombie waiting for init to reap it.
    for helper in $helpers; do
        for _ in $(seq 40); do
            [[ $(ps -o stat= -p "$helper") == Z* || -z $(ps -o stat= -p "$helper") ]] && break
            sleep 0.05
        done
        [[ $(ps -o stat= -p "$helper") == Z* || -z $(ps -o stat= -p "$helper") ]] ||
            fail "process $helper of the card outlived it after SIG$signal"
    done
    echo "no font, SIG$signal during the box: status $card_status, box gone, no process left"
done

# Fonts without Greek letters: the card runs and draws the label's Latin
# part (" - Exit") in red; a click on the label ends it.
FONTCONFIG_FILE="$latin" start_card
for _ in $(seq 25); do
    screenshot "$workdir/latin.png"
    red=$(count_red "$workdir/latin.png" 73x17+888+648)
    [[ $red -ge 15 ]] && break
    sleep 0.2
done
[[ $red -ge 15 ]] || fail "only $red red pixels in the label's box with a Latin-only font"
label_click_ends_card "Latin-only font"
echo "Latin-only font: label drawn ($red red pixels), click status $card_status"
echo "label_font: ok"
