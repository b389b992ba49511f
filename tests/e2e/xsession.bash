# Helpers shared by the end-to-end scripts: a private X server (and window
# manager where one is needed), the card started on it, and a cleanup that
# leaves no process behind. Sourced, not run; its name keeps it out of the
# *.sh glob that makes the tests.

set -euo pipefail

: "${LUMARET_BUILD_DIR:?set by CTest}"
lumaret="$LUMARET_BUILD_DIR/toolkit/sdl/lumaret"
workdir=$(mktemp -d)
started_pids=()

# Ends everything started so far, the last started first, so that a script
# can run its cases on displays of their own.
stop_all() {
    local pid
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        pid=${started_pids[i]}
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 40); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    started_pids=()
    unset window_manager
}

cleanup() {
    stop_all
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a display number it picks itself and exports DISPLAY; the
# screen is 1280x1024 at depth 24 unless given (WIDTHxHEIGHTxDEPTH).
start_x() {
    local screen=${1:-1280x1024x24}
    rm -f "$workdir/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
    started_pids+=($!)
    # The number is whole only once its line has ended, and a client is
    # sure to get in only once the server answers one.
    for _ in $(seq 400); do
        if [[ -z "${DISPLAY_READY:-}" ]] && [[ $(wc -l <"$workdir/display" 2>/dev/null) -ge 1 ]]; then
            export DISPLAY=":$(head -1 "$workdir/display")"
            DISPLAY_READY=1
        fi
        if [[ -n "${DISPLAY_READY:-}" ]] && xprop -root >/dev/null 2>&1; then
            unset DISPLAY_READY
            return
        fi
        sleep 0.05
    done
    fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
}

# Starts a window manager (openbox unless named) and waits until it has
# taken over the screen.
start_window_manager() {
    local name=${1:-openbox}
    case $name in
    openbox) openbox --sm-disable >"$workdir/$name.log" 2>&1 & ;;
    fluxbox) fluxbox >"$workdir/$name.log" 2>&1 & ;;
    twm) twm >"$workdir/$name.log" 2>&1 & ;;
    *) fail "no such window manager: $name" ;;
    esac
    window_manager_pid=$!
    started_pids+=("$window_manager_pid")
    window_manager=$name
    # A loaded machine may take many seconds to start one.
    for _ in $(seq 400); do
        # twm announces itself only by its icon manager.
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
            xwininfo -root -tree | grep -q '"TWM Icon Manager"'; then
            return
        fi
        sleep 0.05
    done
    fail "$name did not start: $(cat "$workdir/$name.log")"
}

# Under a window manager a new window is framed and placed a moment after it
# maps; a pointer aimed at it before then lands where it used to be. twm
# sets no frame extents, so for it the frame is its new parent.
wait_framed() {
    local window=$1
    [[ -n "${window_manager:-}" ]] || return 0
    for _ in $(seq 100); do
        if [[ $window_manager == twm ]]; then
            xwininfo -tree -id "$window" 2>/dev/null | grep 'Parent window id' | grep -qv 'the root window' && return
        else
            xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && return
        fi
        sleep 0.05
    done
    fail "the window manager did not frame the window"
}

# Starts the card, or the command given (the Windows card under Wine);
# sets card_pid and card_window (the client window). A slow start, such as
# Wine's under emulation, may be given card_start_seconds.
start_card() {
    local command=("$@")
    [[ ${#command[@]} -gt 0 ]] || command=("$lumaret")
    "${command[@]}" >"$workdir/card.out" 2>"$workdir/card.err" &
    card_pid=$!
    started_pids+=("$card_pid")
    # Searched again and again rather than with --sync: a window that goes
    # while xdotool walks the tree (Wine makes and drops a few at start)
    # ends its search with an X error.
    local deadline=$((SECONDS + ${card_start_seconds:-10}))
    card_window=
    until card_window=$(xdotool search --onlyvisible --pid "$card_pid" 2>/dev/null | head -1) && [[ -n $card_window ]]; do
        card_alive && ((SECONDS < deadline)) || fail "the card's window did not appear: $(cat "$workdir/card.err")"
        sleep 0.1
    done
    wait_framed "$card_window"
}

# Waits up to the given seconds for the card to end; sets card_status.
wait_card_exit() {
    local seconds=$1
    for _ in $(seq $((seconds * 20))); do
        if ! kill -0 "$card_pid" 2>/dev/null; then
            card_status=0
            # Quietly: bash reports a job ended by a signal on stderr.
            wait "$card_pid" 2>/dev/null || card_status=$?
            return 0
        fi
        sleep 0.05
    done
    return 1
}

card_alive() {
    kill -0 "$card_pid" 2>/dev/null
}

# A point inside the label's box, 888,648 to 961,665 of the client area.
label_x=900
label_y=656

# In the given window, the card's own unless given.
click_label() {
    xdotool mousemove --window "${1:-$card_window}" $label_x $label_y click 1
}

# Clicks on the background, a picture's path, the far corner and the pixels
# just left of and just below the label's box, then a press on the label
# released elsewhere: none of them may end the card. Each check waits
# card_settle_seconds (default half a second) for a wrong exit to show.
click_outside_label() {
    local point
    for point in "500 300" "60 60" "1000 700" "887 656" "900 666"; do
        xdotool mousemove --window "$card_window" $point click 1
    done
    sleep "${card_settle_seconds:-0.5}"
    card_alive || fail "a click outside the label ended the card: $(cat "$workdir/card.err")"
    xdotool mousemove --window "$card_window" $label_x $label_y mousedown 1
    xdotool mousemove --window "$card_window" 500 300 mouseup 1
    sleep "${card_settle_seconds:-0.5}"
    card_alive || fail "a press on the label released elsewhere ended the card: $(cat "$workdir/card.err")"
}

# A screenshot of the card's client area.
screenshot() {
    import -window "$card_window" "$1"
}

# Counts the pixels of an image region that are clearly red.
count_red() {
    local image=$1 geometry=$2
    convert "$image" -crop "$geometry" +repage -depth 8 txt:- |
        awk 'NR > 1 {
            # Each line reads "x,y: (r,g,b...)  #RRGGBB  ...".
            split(substr($2, 2), c, ",")
            if (c[1] + 0 >= 150 && c[2] + 0 <= 80 && c[3] + 0 <= 80) n++
        } END { print n + 0 }'
}

# Checks a screenshot of the client area taken before any picture has come
# into these places: the background shows there pixel for pixel (as another
# JPEG decoder sees it, within the given RMSE, 0.02 unless given), and the
# label's box holds red caption pixels. Sets red to their count.
check_background_and_label() {
    local shot=$1 max_error=${2:-0.02} region error
    convert "$LUMARET_SOURCE_DIR/assets/background.jpg" "$workdir/background.png"
    for region in 200x150+600+100 45x40+962+640 1007x40+0+675; do
        convert "$shot" -crop "$region" +repage "$workdir/shown.png"
        convert "$workdir/background.png" -crop "$region" +repage "$workdir/expected.png"
        error=$(compare -metric RMSE "$workdir/shown.png" "$workdir/expected.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
        awk -v e="$error" -v m="$max_error" 'BEGIN { exit !(e < m) }' ||
            fail "region $region differs from the background (RMSE $error)"
    done
    # The label's box is 888,648 to 961,665; its caption is red.
    red=$(count_red "$shot" 73x17+888+648)
    [[ $red -ge 40 ]] || fail "only $red red pixels in the label's box"
}

# The size of the card's client area, as WIDTHxHEIGHT.
client_size() {
    xwininfo -id "$card_window" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }'
}

# Resident memory of the card in MB.
card_rss_mb() {
    awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$card_pid/status"
}

# Waits up to ten seconds for the card's first frame in the given window
# (the card's own, or an output showing it at its top-left corner): its
# label's box turns red.
wait_first_frame() {
    local window=$1
    for _ in $(seq 50); do
        import -window "$window" "$workdir/frame.png" 2>/dev/null &&
            [[ $(count_red "$workdir/frame.png" 73x17+888+648) -ge 40 ]] && return
        sleep 0.2
    done
    fail "no frame drawn in ten seconds: $(cat "$workdir/card.err")"
}

# Clicks the label in the given window (the card's own unless given) and
# expects the card to end within the given seconds (2 unless given), with
# status 0 and nothing on stderr.
label_click_ends_card() {
    local what=$1 window=${2:-$card_window} seconds=${3:-2}
    click_label "$window"
    wait_card_exit "$seconds" || fail "$what: the card still runs $seconds s after the click on the label"
    [[ $card_status -eq 0 ]] || fail "$what: the click ended the card with status $card_status: $(cat "$workdir/card.err")"
    [[ ! -s "$workdir/card.err" ]] || fail "$what: stderr reads $(cat "$workdir/card.err")"
}
