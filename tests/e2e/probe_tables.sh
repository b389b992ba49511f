#!/bin/bash
# Runs "lumaret-probe tables" and checks the shape of its dump: every element
# of the tables in order, valid UTF-8, then the split's counters.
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
[ "$(wc -l <"$out")" -eq 298 ] || fail "expected 298 lines, got $(wc -l <"$out")"

expect_line() {
    local number=$1 text=$2
    [ "$(sed -n "${number}p" "$out")" = "$text" ] || fail "line $number is not '$text'"
}
tab=$'\t'
expect_line 1 "countryLines(1)${tab}ΑΓΓΟΛΑ;-1;0"
expect_line 61 "countryLines(61)${tab}ΕΛΛΑΔΑ;0;0"
expect_line 210 "countryLines(210)${tab}Ταϊτη (ΓΑΛΛΙΚΗ ΠΟΛΥΝΗΣΙΑ);9;0"
expect_line 235 "countryLines(235)${tab}ΚΥΠΡΟΣ;0;0"
expect_line 236 "dayNamesEn(1)${tab}Sunday"
expect_line 243 "dayNamesGr(1)${tab}Κυριακή"
expect_line 250 "dayNamesGrPlain(1)${tab}Κυριακη"
expect_line 257 "monthNamesGrGen(0)${tab}"
expect_line 270 "monthNamesGr(0)${tab}"
expect_line 283 "monthNamesEn(0)${tab}"
expect_line 295 "monthNamesEn(12)${tab}DECEMBER"
expect_line 296 "countryCount${tab}0"
expect_line 297 "recNo${tab}1"
expect_line 298 "lineNo${tab}612"

# The element rows run through each list's indexes in ascending order.
awk -F'\t' 'NR <= 295 {
        split($1, part, /[()]/)
        if (part[1] != list) { list = part[1]; next_index = (list ~ /^month/) ? 0 : 1 }
        if (part[2] != next_index) { print "row " NR ": " $1; exit 1 }
        next_index++
    }' "$out" || fail "element rows out of order"
echo "probe_tables: ok"
