#!/bin/bash
# Runs every asset generator into a temporary folder and compares what it
# writes, byte for byte, with the files committed under assets/. Every
# committed asset must come out of some generator, and every generated file
# must be committed. A generator that writes more files needs no change
# here; a new generator is one more line in `generators`.
set -uo pipefail

build=${LUMARET_BUILD_DIR:?}
assets=${LUMARET_SOURCE_DIR:?}/assets
generators=(
    "$build/tools/lumaret-genpictures"
    "$build/tools/lumaret-genicons"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

for generator in "${generators[@]}"; do
    if [ ! -x "$generator" ]; then
        echo "regenerate: $generator was not built (the generators need libcairo2-dev and libjpeg62-turbo-dev)" >&2
        exit 1
    fi
    if ! "$generator" "$work" >"$work.log" 2>&1; then
        cat "$work.log" >&2
        echo "regenerate: $(basename "$generator") failed" >&2
        status=1
    fi
    rm -f "$work.log"
done

# Every generated file against its committed copy.
while IFS= read -r file; do
    if [ ! -f "$assets/$file" ]; then
        echo "regenerate: $file is generated but not committed under assets/" >&2
        status=1
    elif ! cmp -s "$work/$file" "$assets/$file"; then
        echo "regenerate: $file differs from assets/$file ($(stat -c %s "$work/$file") bytes made, $(stat -c %s "$assets/$file") committed)" >&2
        status=1
    fi
done < <(cd "$work" && find . -type f -printf '%P\n' | sort)

# Every committed asset must have come out of a generator; the sources of
# the embedding are not assets.
while IFS= read -r file; do
    [ -f "$work/$file" ] || { echo "regenerate: no generator wrote assets/$file" >&2; status=1; }
done < <(cd "$assets" && find . -type f ! -name '*.cpp' ! -name '*.h' ! -name CMakeLists.txt -printf '%P\n' | sort)

[ "$status" -eq 0 ] && echo "regenerate: $(cd "$work" && find . -type f | wc -l) files, all equal to assets/"
exit "$status"
