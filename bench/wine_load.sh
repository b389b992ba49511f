#!/bin/bash
# Measures LUMARET.exe under Debian's Wine beside the Linux card, in the
# same run, each on an Xvfb display of its own with openbox: ticks per
# second and their spacing, CPU seconds per second of the program (and of
# wineserver), peak resident memory.
#
# By default the shipped 32-bit program under 32-bit Wine, on the route that
# the windows.wine32 test takes on this machine
# (tests/windows/wine32_route.bash). Where the kernel runs no 32-bit code
# that route emulates a whole machine and its figures are the guest's; the
# route native64 then measures a 64-bit build of the same back end under
# this machine's own 64-bit Wine (scripts/install-deps.sh bench), at native
# speed. Nothing ships from that build.
# Usage: bench/wine_load.sh [build dir] [seconds] [native64]   (defaults: build, 20)
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
bench_route=${3:-}
export LUMARET_BUILD_DIR=$(cd "$build" && pwd)
export LUMARET_SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
source "$LUMARET_SOURCE_DIR/tests/e2e/xsession.bash"
source "$LUMARET_SOURCE_DIR/tests/windows/wine32_route.bash"

counter=$LUMARET_BUILD_DIR/bench/lumaret-framecounter
[[ -x "$lumaret" && -x "$counter" ]] ||
    fail "build the lumaret and lumaret-framecounter targets first (lumaret-framecounter needs libxdamage-dev)"

case $bench_route in
native64)
    wine_loader=/usr/lib/wine/wine64
    [ -x "$wine_loader" ] || fail "64-bit Wine is missing (scripts/install-deps.sh bench)"
    echo "wine_load: route native64: a 64-bit build under this machine's 64-bit Wine"
    build_windows_programs x86_64
    ;;
"")
    pick_route
    echo "wine_load: route $route: $route_reason"
    build_windows_programs
    prepare_system
    ;;
*) fail "no such route: $bench_route (native64, or none for the test's route)" ;;
esac

payload=$workdir/payload
start_payload "$payload"
mkdir -p "$payload/bench" "$payload/toolkit/sdl"
cp "$LUMARET_SOURCE_DIR/bench/wine_load_run.sh" "$counter" "$payload/bench/"
cp "$lumaret" "$payload/toolkit/sdl/"
echo "$seconds" >"$payload/seconds"

if [ "$bench_route" = native64 ]; then
    # A home of its own keeps what Wine writes there out of the user's.
    mkdir -p "$workdir/home"
    HOME=$workdir/home PATH=/usr/lib/wine:$PATH LUMARET_WINE=$wine_loader \
        LUMARET_WINE_NAME="LUMARET.exe (64-bit Wine)" LUMARET_SOURCE_DIR=$payload LUMARET_BUILD_DIR=$payload \
        bash "$payload/bench/wine_load_run.sh"
else
    run_in_system "$payload" bench/wine_load_run.sh
fi
