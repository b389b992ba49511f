#pragma once

#include "toolkit/Text.h"

// One country record: every text field holds its full width in place, so a
// record owns no storage of its own and copies as a block.
struct CountryRec {
    toolkit::FixedText<40> Name;
    toolkit::FixedText<20> Offset;
    toolkit::FixedText<15> Offset2;
    toolkit::FixedText<15> Part4;
    toolkit::FixedText<40> Tail;
    // Eight bytes that nothing sets or reads; a double fills the width.
    double Spare = 0.0;

    friend bool operator==(const CountryRec&, const CountryRec&) = default;
};

static_assert(sizeof(double) == 8, "Spare must be eight bytes wide");
