#!/bin/bash
# The card's window keeps its fixed client size of 1007x715 whatever a
# window manager (or, without one, any client) does to it: maximised, full
# screen or resized, it returns to that size at once, drawing no larger and
# holding no more memory. A window manager that quits leaves it running.
source "$(dirname "$0")/xsession.bash"

fixed=1007x715
# Far below the 16000x16000 window's 1 GB of pixels, and above the card's
# usual 30 to 60 MB.
rss_limit_mb=150

# name | window manager ("none" for none) | what is done to the window
cases=(
    "fluxbox maximise|fluxbox|wmctrl -i -r \$card_window -b add,maximized_vert,maximized_horz"
    "fluxbox full screen|fluxbox|wmctrl -i -r \$card_window -b add,fullscreen"
    "openbox maximise|openbox|wmctrl -i -r \$card_window -b add,maximized_vert,maximized_horz"
    "openbox full screen|openbox|wmctrl -i -r \$card_window -b add,fullscreen"
    "no window manager, 16000x16000|none|xdotool windowsize \$card_window 16000 16000"
    "no window manager, 32767x32767|none|xdotool windowsize \$card_window 32767 32767"
    "no window manager, 300x200|none|xdotool windowsize \$card_window 300 200"
)

for case in "${cases[@]}"; do
    IFS='|' read -r name manager action <<<"$case"
    start_x
    [[ $manager == none ]] || start_window_manager "$manager"
    start_card
    eval "$action"
    sleep 1
    size=
    # A loaded machine may take some seconds to pass the sizes round.
    for _ in $(seq 200); do
        size=$(client_size)
        [[ $size == "$fixed" ]] && break
        sleep 0.05
    done
    card_alive || fail "$name: the card ended: $(cat "$workdir/card.err")"
    [[ $size == "$fixed" ]] || fail "$name: the client area stayed at $size"
    rss=$(card_rss_mb)
    awk -v r="$rss" -v l="$rss_limit_mb" 'BEGIN { exit !(r < l) }' || fail "$name: the card holds $rss MB"
    # Still in one piece: the label ends it.
    label_click_ends_card "$name"
    echo "$name: back to $size, $rss MB resident"
    stop_all
done

# twm quitting while the card runs, three times over: the window goes back
# to the root window and the card goes on.
start_x
start_card
for round in 1 2 3; do
    start_window_manager twm
    wait_framed "$card_window"
    kill -TERM "$window_manager_pid"
    wait "$window_manager_pid" 2>/dev/null || true
    sleep 1
    card_alive || fail "twm quitting (round $round) ended the card: $(cat "$workdir/card.err")"
done
label_click_ends_card "after twm quit"
echo "twm quitting three times: the card ran on, then ended with status $card_status"
echo "window_managers: ok"
