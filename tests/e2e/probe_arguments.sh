#!/bin/bash
# The probe's command line: a tick count must be a whole number from 0 up
# that fits; anything else prints the usage line and ends with status 2
# before a single tick runs.
set -euo pipefail

probe="$LUMARET_BUILD_DIR/probe/lumaret-probe"
usage="usage: lumaret-probe trace N | lumaret-probe tables"
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0

# Each case: the expected status, the expected number of lines on stdout,
# then the arguments, separated by "|" (an empty field is an empty argument).
cases=(
    "0|0|trace|0"
    "0|3|trace|3"
    "2|0|trace|-5"
    "2|0|trace|12abc"
    "2|0|trace|"
    "2|0|trace| "
    "2|0|trace|99999999999999999999"
    "2|0|trace|-99999999999999999999"
    "2|0|trace"
    "2|0|trace|1|2"
    "2|0|tables|x"
    "2|0|draw"
    "2|0"
)

for case in "${cases[@]}"; do
    IFS='|' read -r -a fields <<<"$case"
    # read drops a trailing empty field; put the empty argument back.
    [[ $case == *'|' ]] && fields+=("")
    expected_status=${fields[0]} expected_lines=${fields[1]}
    args=("${fields[@]:2}")
    label="lumaret-probe$(printf ' [%s]' "${args[@]}")"
    status=0
    timeout 5 "$probe" "${args[@]}" >"$out" 2>"$err" || status=$?
    lines=$(wc -l <"$out")
    if [[ $status -ne $expected_status ]]; then
        echo "FAIL: $label: status $status, expected $expected_status" >&2
        failures=$((failures + 1))
    elif [[ $lines -ne $expected_lines ]]; then
        echo "FAIL: $label: $lines lines on stdout, expected $expected_lines" >&2
        failures=$((failures + 1))
    elif [[ $expected_status -eq 2 && "$(cat "$err")" != "$usage" ]]; then
        echo "FAIL: $label: stderr is '$(cat "$err")', not the usage line" >&2
        failures=$((failures + 1))
    elif [[ $expected_status -eq 0 && -s $err ]]; then
        echo "FAIL: $label: unexpected stderr: $(cat "$err")" >&2
        failures=$((failures + 1))
    fi
done

[[ $failures -eq 0 ]] || exit 1
echo "probe_arguments: ok"
