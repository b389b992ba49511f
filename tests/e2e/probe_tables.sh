#!/bin/bash
# Runs "lumaret-probe tables" and checks the shape of its dump: every element
# of the tables in order (the country records with their fields at full
# width), valid UTF-8, then the split's counters and separator positions.
set -euo pipefail

probe="$LUMARET_BUILD_DIR/probe/lumaret-probe"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$probe" tables >"$out"

fail() {
    echo "probe_tables: $*" >&2
    exit 1
}

iconv -f UTF-8 -t UTF-8 "$out" >/dev/null || fail "output is not valid UTF-8"
[ "$(wc -l <"$out")" -eq 2302 ] || fail "expected 2302 lines, got $(wc -l <"$out")"

expect_line() {
    local number=$1 text=$2
    [ "$(sed -n "${number}p" "$out")" = "$text" ] || fail "line $number is not '$text'"
}
tab=$'\t'
blank_record="$(printf '%40s\t%20s\t%15s\t%15s\t%40s\t0' '' '' '' '' '')"
expect_line 1 "countryLines(1)${tab}ΑΓΓΟΛΑ;-1;0"
expect_line 61 "countryLines(61)${tab}ΕΛΛΑΔΑ;0;0"
expect_line 210 "countryLines(210)${tab}Ταϊτη (ΓΑΛΛΙΚΗ ΠΟΛΥΝΗΣΙΑ);9;0"
expect_line 235 "countryLines(235)${tab}ΚΥΠΡΟΣ;0;0"
expect_line 236 "parseLines(1)${tab}"
expect_line 1235 "parseLines(1000)${tab}"
expect_line 1236 "countries(1)${tab}${blank_record}"
expect_line 2235 "countries(1000)${tab}${blank_record}"
expect_line 2236 "dayNamesEn(1)${tab}Sunday"
expect_line 2243 "dayNamesGr(1)${tab}Κυριακή"
expect_line 2250 "dayNamesGrPlain(1)${tab}Κυριακη"
expect_line 2257 "monthNamesGrGen(0)${tab}"
expect_line 2270 "monthNamesGr(0)${tab}"
expect_line 2283 "monthNamesEn(0)${tab}"
expect_line 2295 "monthNamesEn(12)${tab}DECEMBER"
expect_line 2296 "countryCount${tab}0"
expect_line 2297 "recNo${tab}1"
expect_line 2298 "lineNo${tab}612"
expect_line 2299 "sep1${tab}0"
expect_line 2300 "sep2${tab}0"
expect_line 2301 "sep3${tab}0"
expect_line 2302 "sep4${tab}0"

# The element rows run through each list's indexes in ascending order.
awk -F'\t' 'NR <= 2295 {
        split($1, part, /[()]/)
        if (part[1] != list) { list = part[1]; next_index = (list ~ /^month/) ? 0 : 1 }
        if (part[2] != next_index) { print "row " NR ": " $1; exit 1 }
        next_index++
    }' "$out" || fail "element rows out of order"
# At start-up nothing fills parseLines, so every record is still blank.
[ "$(grep -c "^countries([0-9]*)${tab}${blank_record}\$" "$out")" -eq 1000 ] || fail "a country record is not blank"
echo "probe_tables: ok"
