#!/bin/bash
# Builds the split fuzzer with clang in its own build directory and runs it
# for the given number of seconds (default 60). New inputs go to the build
# directory; the seed corpus in the source tree is only read.
set -euo pipefail

seconds=${1:-60}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${LUMARET_FUZZ_BUILD_DIR:-$source_dir/build-fuzz}

cmake -S "$source_dir" -B "$build_dir" \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARET_FUZZ=ON >/dev/null
cmake --build "$build_dir" --target lumaret-split-fuzzer -j"$(nproc)"

mkdir -p "$build_dir/fuzz/corpus" "$build_dir/fuzz/artifacts"
# Inputs up to 8 KiB reach past element 611 of parseLines with short lines;
# long lines come from the run-length escape instead of long inputs.
"$build_dir/tests/fuzz/lumaret-split-fuzzer" \
    -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build_dir/fuzz/artifacts/" -print_final_stats=1 \
    "$build_dir/fuzz/corpus" "$source_dir/tests/fuzz/corpus"
