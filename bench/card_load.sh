#!/bin/bash
# Measures the real card under Xvfb and openbox: ticks per second and their
# spacing, CPU seconds per second, peak resident memory, and the time from
# start to the first frame.
# Usage: bench/card_load.sh [build dir] [seconds]   (defaults: build, 20)
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
export LUMARET_BUILD_DIR=$(cd "$build" && pwd)
source "$(dirname "$0")/../tests/e2e/xsession.bash"

probe="$LUMARET_BUILD_DIR/bench/liblumaret-frameprobe.so"
[[ -f "$probe" ]] || fail "build the lumaret-frameprobe target first"
frame_log="$workdir/frames.log"
: >"$frame_log"

start_x
start_window_manager
# The probe goes into the card alone: the tools that start_card runs to
# find the window must neither log nor touch the log.
start_card env LD_PRELOAD="$probe" LUMARET_FRAME_LOG="$frame_log" "$lumaret"
ticks() { awk '{ print $14 + $15 }' "/proc/$card_pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
peak=$(awk '/VmHWM/ { print $2 }' "/proc/$card_pid/status")

awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v peak="$peak" '
    $1 == "start" { start = $2 }
    $1 == "show" && !show { show = $2 }
    $1 == "frame" { times[n++] = $2 }
    END {
        # Ticks over the last three quarters of the run, past start-up.
        from = int(n / 4)
        span = times[n - 1] - times[from]
        mean = span / (n - 1 - from)
        for (i = from + 1; i < n; i++) { d = times[i] - times[i - 1] - mean; sq += d * d }
        printf "start-up      window mapped after %.0f ms, first frame after %.0f ms\n",
            1000 * (show - start), 1000 * (times[0] - start)
        printf "ticks         %.1f per second, spacing %.2f ms +- %.2f ms\n", 1 / mean, 1000 * mean, 1000 * sqrt(sq / (n - 1 - from))
        printf "cpu           %.3f s per second (%.1f %% of a core)\n", t / hz / s, 100 * t / hz / s
        printf "peak rss      %.1f MB\n", peak / 1024
    }' "$frame_log"
