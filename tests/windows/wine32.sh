#!/bin/bash
# Runs the shipped 32-bit LUMARET.exe and lumaret-probe.exe under Debian's
# 32-bit Wine, on whichever route this machine allows (see
# wine32_route.bash), with the checks of wine32_checks.sh. Fails, saying why,
# where neither route can run.
# Environment: LUMARET_BUILD_DIR (the native build, with lumaret-probe built;
# the Windows build is its win/ subdirectory, the Debian systems go into
# wine32/), LUMARET_SOURCE_DIR, LUMARET_WINE32_ROUTE (chroot or vm, to force
# a route). The first screenshot is kept as wine32/card.png.
: "${LUMARET_SOURCE_DIR:?set by CTest}"
source "$LUMARET_SOURCE_DIR/tests/e2e/xsession.bash"
source "$LUMARET_SOURCE_DIR/tests/windows/wine32_route.bash"

native_probe=$LUMARET_BUILD_DIR/probe/lumaret-probe
[ -x "$native_probe" ] || fail "native probe $native_probe is not built"

# One whole run on the route in $route; a failure ends only this subshell.
run_route() (
    started=$SECONDS
    prepare_system
    echo "wine32: the Debian 12 system is ready after $((SECONDS - started)) s"

    payload=$workdir/payload-$route
    start_payload "$payload"
    cp "$LUMARET_SOURCE_DIR/tests/windows/wine32_checks.sh" "$payload/tests/windows/"
    mkdir -p "$payload/expected"
    cp "$workdir/expected/trace" "$workdir/expected/tables" "$payload/expected/"

    started=$SECONDS
    status=0
    run_in_system "$payload" tests/windows/wine32_checks.sh || status=$?
    [ ! -f "$payload/out/card.png" ] || cp "$payload/out/card.png" "$wine32_dir/card.png"
    [[ $status -eq 0 ]] || fail "the checks failed on the $route route (status $status)"
    echo "wine32: ok on the $route route, the checks took $((SECONDS - started)) s"
)

pick_route
echo "wine32: route $route: $route_reason"

build_windows_programs

mkdir -p "$workdir/expected"
"$native_probe" trace 40000 >"$workdir/expected/trace" || fail "native probe trace failed"
"$native_probe" tables >"$workdir/expected/tables" || fail "native probe tables failed"
[ "$(wc -l <"$workdir/expected/trace")" -eq 40000 ] || fail "the native trace has not 40000 lines"

run_route && exit 0
# The chroot route has run on fewer machines than the virtual machine. When
# it fails, the virtual machine runs the same Wine on the same checks: a
# fault of the card fails there too, while a fault of the chroot is named
# here and does not hide the card's result.
if [ "$route" = chroot ] && [ -z "${LUMARET_WINE32_ROUTE:-}" ] && command -v qemu-system-x86_64 >/dev/null; then
    echo "wine32: WARNING: the chroot route failed (above); running the same checks on the vm route" >&2
    route=vm
    run_route && exit 0
fi
exit 1
