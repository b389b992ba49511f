#!/bin/bash
# Cross-builds LUMARET.exe for 32-bit Windows in its own build directory,
# checks that a second build, from a copy of the sources in another place
# and in another build directory, gives the same bytes, and reads it with an
# independent PE reader.
# Environment: LUMARET_SOURCE_DIR (default: this checkout), LUMARET_WIN_BUILD_DIR
# (default: build-win in the source directory).
set -euo pipefail

source_dir=${LUMARET_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
build_dir=${LUMARET_WIN_BUILD_DIR:-$source_dir/build-win}
elsewhere=$(mktemp -d "${TMPDIR:-/tmp}/lumaret-elsewhere.XXXXXX")
trap 'rm -rf "$elsewhere"' EXIT

build() {
    local sources=$1 build=$2
    cmake -S "$sources" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$sources/cmake/mingw-w64-i686.cmake" >/dev/null
    cmake --build "$build" --parallel >/dev/null
}

# Nothing of the build may show in the program: no time stamp, and no path
# of the sources or of the directory it was built in.
build "$source_dir" "$build_dir"
mkdir "$elsewhere/sources"
tar -C "$source_dir" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$elsewhere/sources" -xf -
build "$elsewhere/sources" "$elsewhere/windows-build"
exe=$build_dir/LUMARET.exe
first=$(sha256sum "$exe" | cut -d' ' -f1)
second=$(sha256sum "$elsewhere/windows-build/LUMARET.exe" | cut -d' ' -f1)
if [ "$first" != "$second" ]; then
    echo "LUMARET.exe from $source_dir and from a copy in $elsewhere differ: $first $second" >&2
    exit 1
fi

# Debian's python3-pefile belongs to the system interpreter.
/usr/bin/python3 "$source_dir/tests/windows/check_resources.py" "$exe" "$source_dir/assets/lumaret.ico"
