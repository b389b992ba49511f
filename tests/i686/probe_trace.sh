#!/bin/bash
# Cross-builds lumaret-probe for 32-bit x86 Linux, runs it under qemu user
# emulation and checks that it prints exactly what the native probe prints:
# the slideshow's float arithmetic must not depend on the target. Also checks
# that the 32-bit code of the arithmetic uses SSE, not x87, which would keep
# intermediate results in extended precision.
# Environment: LUMARET_SOURCE_DIR (default: this checkout), LUMARET_BUILD_DIR
# (the native build with lumaret-probe built; the i686 build goes into its
# i686/ subdirectory, or into a temporary directory when it is unset).
set -euo pipefail

source_dir=${LUMARET_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${LUMARET_BUILD_DIR:-}" ]; then
    native_probe=$LUMARET_BUILD_DIR/probe/lumaret-probe
    build_dir=$LUMARET_BUILD_DIR/i686
else
    native_probe=$source_dir/build/probe/lumaret-probe
    build_dir=$work/i686
fi

fail() {
    echo "probe_trace: $*" >&2
    exit 1
}

[ -x "$native_probe" ] || fail "native probe $native_probe is not built"

# Static, so that qemu needs no i386 libraries at run time.
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/i686-linux-gnu.cmake" \
    -DLUMARET_PROBE_ONLY=ON -DCMAKE_EXE_LINKER_FLAGS=-static >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log" >&2; fail "configuring the i686 build failed"; }
cmake --build "$build_dir" --parallel --target lumaret-probe >"$work/build.log" 2>&1 \
    || { cat "$work/build.log" >&2; fail "building the i686 probe failed"; }

probe=$build_dir/probe/lumaret-probe
description=$(file -b "$probe")
case $description in
    "ELF 32-bit LSB executable, Intel 80386,"*"statically linked"*) ;;
    *) fail "not a static 32-bit i386 executable: $description" ;;
esac

# x87 instructions that compute and round a result. fld/fstp may still appear,
# since the i386 ABI returns floats in st(0); they round nothing on their own.
x87_arith='^fi?(add|subr?|mul|divr?)p?[slq]?$|^f(sqrt|prem1?|scale|rndint|sin|cos|sincos|ptan|patan|2xm1|yl2x|yl2xp1)$'
for source in window/MoveBall.cpp toolkit/Form.cpp; do
    object=$build_dir/CMakeFiles/lumaret-core.dir/$source.o
    [ -f "$object" ] || fail "no object file $object"
    found=$(objdump -d --no-show-raw-insn "$object" \
        | awk -F'\t' '$1 ~ /^ *[0-9a-f]+:$/ && NF >= 2 { split($2, word, " "); print word[1] }' \
        | grep -E "$x87_arith" | sort | uniq -c || true)
    [ -z "$found" ] || fail "$source uses x87 arithmetic in the i686 build:"$'\n'"$found"
done

compare() {
    local name=$1
    shift
    "$native_probe" "$@" >"$work/native.$name" || fail "native probe $* failed"
    qemu-i386-static "$probe" "$@" >"$work/i686.$name" || fail "i686 probe $* failed"
    [ -s "$work/native.$name" ] || fail "native probe $* printed nothing"
    if ! cmp -s "$work/native.$name" "$work/i686.$name"; then
        echo "probe_trace: '$*' differs (native < > i686), first differences:" >&2
        diff "$work/native.$name" "$work/i686.$name" | head -n 20 >&2 || true
        exit 1
    fi
}
compare trace trace 40000
[ "$(wc -l <"$work/native.trace")" -eq 40000 ] || fail "trace 40000 did not print 40000 lines"
compare tables tables
echo "probe_trace: ok"
