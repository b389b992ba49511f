#!/bin/bash
# Measures the running card under Xvfb and openbox: CPU share over a stretch
# of slideshow and resident memory. Usage: bench/card_load.sh [build dir] [seconds]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
export LUMARET_BUILD_DIR=$(cd "$build" && pwd)
source "$(dirname "$0")/../tests/e2e/xsession.bash"

start_x
start_window_manager
start_card
sleep 1
ticks() { awk '{ print $14 + $15 }' "/proc/$card_pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
rss=$(awk '/VmRSS/ { print $2 }' "/proc/$card_pid/status")
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v rss="$rss" \
    'BEGIN { printf "cpu %.1f %%  rss %.1f MB\n", 100 * t / hz / s, rss / 1024 }'
