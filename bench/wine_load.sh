#!/bin/bash
# Measures the 32-bit LUMARET.exe under Debian's 32-bit Wine beside the Linux
# card, in the same run, each on an Xvfb display of its own with openbox:
# ticks per second and their spacing, CPU seconds per second of the program
# (and of wineserver), peak resident memory. Runs on the route that the
# windows.wine32 test takes on this machine (tests/windows/wine32_route.bash).
# Usage: bench/wine_load.sh [build dir] [seconds]   (defaults: build, 20)
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
export LUMARET_BUILD_DIR=$(cd "$build" && pwd)
export LUMARET_SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
source "$LUMARET_SOURCE_DIR/tests/e2e/xsession.bash"
source "$LUMARET_SOURCE_DIR/tests/windows/wine32_route.bash"

counter=$LUMARET_BUILD_DIR/bench/lumaret-framecounter
[[ -x "$lumaret" && -x "$counter" ]] ||
    fail "build the lumaret and lumaret-framecounter targets first (lumaret-framecounter needs libxdamage-dev)"

pick_route
echo "wine_load: route $route: $route_reason"
build_windows_programs
prepare_system

payload=$workdir/payload
start_payload "$payload"
mkdir -p "$payload/bench" "$payload/toolkit/sdl"
cp "$LUMARET_SOURCE_DIR/bench/wine_load_run.sh" "$counter" "$payload/bench/"
cp "$lumaret" "$payload/toolkit/sdl/"
echo "$seconds" >"$payload/seconds"
run_in_system "$payload" bench/wine_load_run.sh
