#!/bin/bash
# Cross-builds LUMARET.exe for 32-bit Windows in its own build directory,
# checks that linking it again gives the same bytes, and reads it with an
# independent PE reader.
# Environment: LUMARET_SOURCE_DIR (default: this checkout), LUMARET_WIN_BUILD_DIR
# (default: build-win in the source directory).
set -euo pipefail

source_dir=${LUMARET_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
build_dir=${LUMARET_WIN_BUILD_DIR:-$source_dir/build-win}

cmake -S "$source_dir" -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-i686.cmake" >/dev/null
cmake --build "$build_dir" --parallel >/dev/null

exe=$build_dir/LUMARET.exe
first=$(sha256sum "$exe" | cut -d' ' -f1)
# The resources are compiled and the program linked a second time: neither
# step may bring in a time stamp or anything else that changes by itself.
rm -f "$exe" "$build_dir/toolkit/win32/LUMARET_rc.obj"
cmake --build "$build_dir" --parallel >/dev/null
second=$(sha256sum "$exe" | cut -d' ' -f1)
if [ "$first" != "$second" ]; then
    echo "two links of LUMARET.exe differ: $first $second" >&2
    exit 1
fi

# Debian's python3-pefile belongs to the system interpreter.
/usr/bin/python3 "$source_dir/tests/windows/check_resources.py" "$exe" "$source_dir/assets/lumaret.ico"
