#!/bin/bash
# Where no window can be put in front of a person, the card says so in one
# line on stderr, its own, and ends with status 1: without a display (with
# or without a runtime directory for Wayland), with DISPLAY naming no
# server, and with a video driver chosen in the environment that draws
# nowhere, whether or not a display is there.
source "$(dirname "$0")/xsession.bash"

# A display number nobody serves: no socket and no lock file.
free_display() {
    local n
    for n in $(seq 900 999); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo ":$n"; return; }
    done
    fail "no free display number"
}

runtime=$workdir/runtime
mkdir -m 700 "$runtime"
start_x
live_display=$DISPLAY
dead_display=$(free_display)

# name | expected start of the line after "lumaret: " | environment
cases=(
    "DISPLAY unset|cannot open a display|-u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=$runtime"
    "DISPLAY unset, no runtime directory|cannot open a display|-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR"
    "DISPLAY naming no server|cannot open a display|-u WAYLAND_DISPLAY XDG_RUNTIME_DIR=$runtime DISPLAY=$dead_display"
    "dummy driver with a display|cannot show the card: the video driver \"dummy\"|DISPLAY=$live_display SDL_VIDEODRIVER=dummy"
    "offscreen driver with a display|cannot show the card: the video driver \"offscreen\"|DISPLAY=$live_display SDL_VIDEODRIVER=offscreen"
    "dummy driver without a display|cannot show the card: the video driver \"dummy\"|-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy"
)

for case in "${cases[@]}"; do
    IFS='|' read -r name expected environment <<<"$case"
    status=0
    # shellcheck disable=SC2086 # the environment is a list of words
    timeout 10 env $environment "$lumaret" >"$workdir/out" 2>"$workdir/err" || status=$?
    [[ $status -eq 1 ]] || fail "$name: exit status $status, expected 1"
    [[ ! -s "$workdir/out" ]] || fail "$name: output on stdout: $(cat "$workdir/out")"
    lines=$(wc -l <"$workdir/err")
    [[ $lines -eq 1 ]] || fail "$name: $lines lines on stderr: $(cat "$workdir/err")"
    grep -qF "lumaret: $expected" "$workdir/err" || fail "$name: stderr reads $(cat "$workdir/err")"
    echo "$name: status $status, $(cat "$workdir/err")"
done
echo "window_no_display: ok"
