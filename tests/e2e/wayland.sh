#!/bin/bash
# The card as a native Wayland client: Weston's X11 back end nested in
# Xvfb, the card given no DISPLAY. It draws its background and red label
# and a click on the label ends it with status 0.
source "$(dirname "$0")/xsession.bash"

start_x

# An output exactly the card's client size, without the shell's panel:
# Weston then puts the window's content at the output's top-left corner,
# so that the output's pixels are the card's.
runtime=$workdir/runtime
mkdir -m 700 "$runtime"
cat >"$workdir/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
locking=false
INI
socket=lumaret-e2e
XDG_RUNTIME_DIR=$runtime weston --config="$workdir/weston.ini" --backend=x11-backend.so --use-pixman \
    --width=1007 --height=715 --socket=$socket >"$workdir/weston.log" 2>&1 &
started_pids+=($!)
for _ in $(seq 100); do
    [[ -S $runtime/$socket ]] && output=$(xwininfo -root -tree | awk '/"Weston Compositor/ { print $1; exit }')
    [[ -n "${output:-}" ]] && break
    sleep 0.1
done
[[ -n "${output:-}" ]] || fail "Weston did not start: $(cat "$workdir/weston.log")"

start_wayland_card() {
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket "$lumaret" \
        >"$workdir/card.out" 2>"$workdir/card.err" &
    card_pid=$!
    started_pids+=("$card_pid")
}

start_wayland_card
wait_first_frame "$output"
import -window "$output" "$workdir/wayland.png"
check_background_and_label "$workdir/wayland.png"
label_click_ends_card "Wayland" "$output"
echo "Wayland: background and label drawn ($red red pixels), label click status $card_status"

echo "wayland: ok"
