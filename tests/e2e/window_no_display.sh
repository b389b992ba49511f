#!/bin/bash
# Without a display the card says so in one line on stderr and ends with
# status 1, whether DISPLAY is unset or names a server that is not there.
source "$(dirname "$0")/xsession.bash"

# A display number nobody serves: no socket and no lock file.
free_display() {
    local n
    for n in $(seq 900 999); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo ":$n"; return; }
    done
    fail "no free display number"
}

check_no_display() {
    local case=$1
    shift
    local status=0
    timeout 10 env "$@" "$lumaret" >"$workdir/out" 2>"$workdir/err" || status=$?
    [[ $status -eq 1 ]] || fail "$case: exit status $status, expected 1"
    [[ ! -s "$workdir/out" ]] || fail "$case: output on stdout: $(cat "$workdir/out")"
    local lines
    lines=$(wc -l <"$workdir/err")
    [[ $lines -eq 1 ]] || fail "$case: $lines lines on stderr: $(cat "$workdir/err")"
    grep -q '^lumaret: cannot open a display' "$workdir/err" || fail "$case: stderr reads $(cat "$workdir/err")"
}

# A desktop session always has a runtime directory; without one the Wayland
# client library would add its own complaint to the card's line.
runtime=$workdir/runtime
mkdir -m 700 "$runtime"

check_no_display "DISPLAY unset" -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime"
check_no_display "DISPLAY naming no server" -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" DISPLAY="$(free_display)"
echo "window_no_display: ok"
