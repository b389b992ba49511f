#!/bin/bash
# The measuring part of bench/wine_load.sh, run inside the Debian 12 system
# of its route, in a copy of the tree's layout (see wine32_checks.sh) with
# LUMARET.exe, toolkit/sdl/lumaret, bench/lumaret-framecounter and the number
# of seconds in the file seconds. Its native64 route runs it on this
# machine with LUMARET_WINE naming 64-bit Wine's loader.
: "${LUMARET_SOURCE_DIR:?set by wine_load.sh}"
source "$LUMARET_SOURCE_DIR/tests/e2e/xsession.bash"

payload=$LUMARET_SOURCE_DIR
seconds=$(cat "$payload/seconds")
card_start_seconds=180
wine=${LUMARET_WINE:-wine}
windows_name=${LUMARET_WINE_NAME:-LUMARET.exe (32-bit Wine)}

export WINEPREFIX=$workdir/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe=d'
trap 'timeout 20 wineserver -k 2>/dev/null || true; cleanup' EXIT

# Each card on a display of its own, so that the frames counted on one are
# that card's alone.
start_x
start_window_manager
windows_display=$DISPLAY
timeout 600 "$wine" wineboot -i >"$workdir/wineboot.log" 2>&1 \
    || { cat "$workdir/wineboot.log" >&2; fail "wineboot could not make the prefix"; }
start_card "$wine" "$payload/LUMARET.exe"
windows_pid=$card_pid
# The wineserver of this prefix: on a developer's machine others may run.
wineserver_pid=
for pid in $(pgrep wineserver); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
        wineserver_pid=$pid
    fi
done
[ -n "$wineserver_pid" ] || fail "no wineserver runs for $WINEPREFIX"

start_x
start_window_manager
linux_display=$DISPLAY
start_card "$lumaret"
linux_pid=$card_pid
sleep 3

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
declare -A before
for pid in "$windows_pid" "$wineserver_pid" "$linux_pid"; do
    before[$pid]=$(cpu_ticks "$pid")
done
DISPLAY=$windows_display "$payload/bench/lumaret-framecounter" "$seconds" >"$workdir/windows.frames" &
windows_counter=$!
DISPLAY=$linux_display "$payload/bench/lumaret-framecounter" "$seconds" >"$workdir/linux.frames" &
linux_counter=$!
wait "$windows_counter" "$linux_counter" || fail "counting the frames failed"
kill -0 "$windows_pid" 2>/dev/null || fail "LUMARET.exe ended during the run: $(cat "$workdir/card.err")"

cpu() { awk -v t=$(($(cpu_ticks "$1") - before[$1])) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.1f %% of a core", 100 * t / hz / s }'; }
peak() { awk '/VmHWM/ { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status"; }
# Damage reports less than 4 ms apart are one paint drawn in several requests.
ticks() {
    awk 'NR > 1 && $1 - last < 0.004 { last = $1; next }
        { t[n++] = $1; last = $1 }
        END {
            if (n < 3) { print "no frames"; exit }
            mean = (t[n - 1] - t[0]) / (n - 1)
            for (i = 1; i < n; i++) { d = t[i] - t[i - 1] - mean; sq += d * d }
            printf "%.1f per second, spacing %.2f ms +- %.2f ms", 1 / mean, 1000 * mean, 1000 * sqrt(sq / (n - 1))
        }' "$1"
}

printf '%-10s %-46s %-46s\n' "over ${seconds} s" "$windows_name" "Linux card (SDL)"
printf '%-10s %-46s %-46s\n' ticks "$(ticks "$workdir/windows.frames")" "$(ticks "$workdir/linux.frames")"
printf '%-10s %-46s %-46s\n' cpu "$(cpu "$windows_pid"), wineserver $(cpu "$wineserver_pid")" "$(cpu "$linux_pid")"
printf '%-10s %-46s %-46s\n' "peak rss" "$(peak "$windows_pid")" "$(peak "$linux_pid")"
