#!/bin/bash
# The measurement of bench/wine_load.sh at native speed, for machines whose
# kernel runs no 32-bit code (where wine_load.sh can only emulate): a 64-bit
# build of the same Windows back end under Debian's 64-bit Wine on this
# machine, beside the Linux card. The shipped program is the 32-bit one, so
# its own figures still come from wine_load.sh; these show what the back end
# costs when nothing is emulated.
# Needs wine64 and g++-mingw-w64-x86-64 (scripts/install-deps.sh bench).
# Usage: bench/wine64_load.sh [build dir] [seconds]   (defaults: build, 20)
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
export LUMARET_BUILD_DIR=$(cd "$build" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/tests/e2e/xsession.bash"

counter=$LUMARET_BUILD_DIR/bench/lumaret-framecounter
[[ -x "$lumaret" && -x "$counter" ]] ||
    fail "build the lumaret and lumaret-framecounter targets first (lumaret-framecounter needs libxdamage-dev)"
wine_loader=/usr/lib/wine/wine64
[ -x "$wine_loader" ] || fail "64-bit Wine is missing (scripts/install-deps.sh bench)"

win_build=$LUMARET_BUILD_DIR/win64
cmake -S "$source_dir" -B "$win_build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" >"$workdir/configure.log" 2>&1 \
    || { cat "$workdir/configure.log" >&2; fail "configuring the 64-bit Windows build failed"; }
cmake --build "$win_build" --parallel --target LUMARET >"$workdir/build.log" 2>&1 \
    || { cat "$workdir/build.log" >&2; fail "building the 64-bit LUMARET.exe failed"; }

# The layout wine_load_run.sh reads, as wine_load.sh gives it in the system.
payload=$workdir/payload
mkdir -p "$payload/tests/e2e" "$payload/bench" "$payload/toolkit/sdl"
cp "$source_dir/tests/e2e/xsession.bash" "$payload/tests/e2e/"
cp "$source_dir/bench/wine_load_run.sh" "$counter" "$payload/bench/"
cp "$lumaret" "$payload/toolkit/sdl/"
cp "$win_build/LUMARET.exe" "$payload/"
echo "$seconds" >"$payload/seconds"

# A home of its own keeps what Wine writes there out of the user's.
mkdir -p "$workdir/home"
HOME=$workdir/home PATH=/usr/lib/wine:$PATH LUMARET_WINE=$wine_loader \
    LUMARET_WINE_NAME="LUMARET.exe (64-bit Wine)" LUMARET_SOURCE_DIR=$payload LUMARET_BUILD_DIR=$payload \
    bash "$payload/bench/wine_load_run.sh"
