#!/bin/bash
# Cross-builds LUMARET.exe and lumaret-probe.exe for 64-bit Windows and runs
# them under 64-bit Wine, which exercises the Win32 back end of the shipped
# 32-bit program on a machine that cannot run 32-bit code. The card must show
# its window with the Greek caption and the stored client size, draw the
# background and the red exit label, move its pictures, end with status 0 on
# a click on the label and on nothing else; the probe must print exactly what
# the native probe prints.
# Environment: LUMARET_BUILD_DIR (the native build, with lumaret-probe built;
# the Windows build and its Wine prefix go into its win64/ subdirectory),
# LUMARET_SOURCE_DIR. The first screenshot is kept as win64/card.png.
: "${LUMARET_SOURCE_DIR:?set by CTest}"
source "$LUMARET_SOURCE_DIR/tests/e2e/xsession.bash"

build_dir=$LUMARET_BUILD_DIR/win64
native_probe=$LUMARET_BUILD_DIR/probe/lumaret-probe
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
caption='VELMORA     <<<  ΧΡΟΝΙΑ ΠΟΛΛΑ!!!! >>>'
# A point inside the label's box, 888,648 to 961,665 of the client area.
label_x=900
label_y=656

[ -x "$native_probe" ] || fail "native probe $native_probe is not built"
[ -x "$wine" ] || fail "$wine is missing (package wine64)"

cmake -S "$LUMARET_SOURCE_DIR" -B "$build_dir" \
    -DCMAKE_TOOLCHAIN_FILE="$LUMARET_SOURCE_DIR/cmake/mingw-w64-x86_64.cmake" >"$workdir/configure.log" 2>&1 \
    || { cat "$workdir/configure.log" >&2; fail "configuring the x86-64 Windows build failed"; }
cmake --build "$build_dir" --parallel >"$workdir/build.log" 2>&1 \
    || { cat "$workdir/build.log" >&2; fail "building the x86-64 Windows programs failed"; }

# The resources of the 64-bit program, its code pages patched in an x86-64
# object, read as the 32-bit program's are.
/usr/bin/python3 "$LUMARET_SOURCE_DIR/tests/windows/check_resources.py" "$build_dir/LUMARET.exe" \
    "$LUMARET_SOURCE_DIR/assets/lumaret.ico" amd64 >"$workdir/resources.log" 2>&1 \
    || { cat "$workdir/resources.log" >&2; fail "the x86-64 LUMARET.exe's resources are wrong"; }

# A fresh prefix, and no offer to download Mono or Gecko, which nothing here
# needs and which would wait for a click.
export WINEPREFIX=$build_dir/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='
rm -rf "$WINEPREFIX"
stop_wine() {
    timeout 20 "$wineserver" -k 2>/dev/null || true
    timeout 20 "$wineserver" -w 2>/dev/null || true
}
trap 'stop_wine; cleanup' EXIT

start_x
start_window_manager
timeout 300 "$wine" wineboot -i >"$workdir/wineboot.log" 2>&1 \
    || { cat "$workdir/wineboot.log" >&2; fail "wineboot could not make the prefix"; }

# The slideshow's arithmetic on 64-bit Windows matches the native build's.
"$native_probe" trace 40000 >"$workdir/native.trace" || fail "native probe failed"
"$wine" "$build_dir/probe/lumaret-probe.exe" trace 40000 2>"$workdir/probe.err" | tr -d '\r' >"$workdir/wine.trace" \
    || fail "the Windows probe failed: $(cat "$workdir/probe.err")"
[ "$(wc -l <"$workdir/native.trace")" -eq 40000 ] || fail "the native trace has not 40000 lines"
if ! cmp -s "$workdir/native.trace" "$workdir/wine.trace"; then
    echo "wine64_smoke: the traces differ (native < > wine64), first differences:" >&2
    diff "$workdir/native.trace" "$workdir/wine.trace" | head -n 20 >&2 || true
    fail "the Windows probe's trace differs from the native one"
fi

# Wine names the window's class after the program; the Greek title is no
# pattern to search by.
"$wine" "$build_dir/LUMARET.exe" >"$workdir/card.out" 2>"$workdir/card.err" &
card_pid=$!
started_pids+=("$card_pid")
card_window=$(timeout 60 xdotool search --sync --onlyvisible --classname '^lumaret\.exe$' | head -1) ||
    fail "the card's window did not appear: $(cat "$workdir/card.err")"
wait_framed "$card_window"
sleep 0.3
screenshot "$workdir/first.png"
cp "$workdir/first.png" "$build_dir/card.png"

title=$(LC_ALL=C.UTF-8 xprop -id "$card_window" -notype _NET_WM_NAME)
[ "$title" = "_NET_WM_NAME = \"$caption\"" ] || fail "the window's title reads: $title"
size=$(xwininfo -id "$card_window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = 1007x715 ] || fail "the client area is $size, not 1007x715"

check_background_and_label "$workdir/first.png"

sleep 1
screenshot "$workdir/second.png"
changed=$(compare -metric AE "$workdir/first.png" "$workdir/second.png" null: 2>&1) || true
[[ $changed -gt 0 ]] || fail "nothing moved in a second"

# Clicks on the background, a picture's path, the far corner and just beside
# the label, and a press on the label released elsewhere: none ends it.
for point in "500 300" "60 60" "1000 700" "887 656" "900 666"; do
    xdotool mousemove --window "$card_window" $point click 1
done
xdotool mousemove --window "$card_window" $label_x $label_y mousedown 1
xdotool mousemove --window "$card_window" 500 300 mouseup 1
sleep 1
card_alive || fail "a click outside the label ended the card: $(cat "$workdir/card.err")"

xdotool mousemove --window "$card_window" $label_x $label_y click 1
wait_card_exit 10 || fail "the card still runs 10 seconds after the click on the label"
[[ $card_status -eq 0 ]] || fail "the click on the label ended the card with status $card_status"
echo "wine64_smoke: ok ($red red pixels, $changed pixels changed)"
