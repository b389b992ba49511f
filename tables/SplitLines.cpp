#include "tables/WorldTables.h"

using toolkit::Int16;
using toolkit::Text;
using toolkit::inStr;
using toolkit::len;
using toolkit::mid;

namespace {

// Field 0 is Name and field 4 Tail, in the order a line lists them.
void storeField(CountryRec& rec, int field, const Text& text)
{
    switch (field) {
    case 0: rec.Name = text; break;
    case 1: rec.Offset = text; break;
    case 2: rec.Offset2 = text; break;
    case 3: rec.Part4 = text; break;
    default: rec.Tail = text; break;
    }
}

}  // namespace

void WorldTables::SplitCountryLines()
{
    recNo = 1;
    // Only the first 611 lines are split, whatever parseLines can hold.
    for (lineNo = 1; lineNo <= 611; lineNo = lineNo + 1) {
        const Text& line = parseLines(lineNo);
        // Blank lines make no record, so they leave no gap between records.
        if (len(toolkit::trim(line)) == 0)
            continue;

        // Name is not cleared: a line that begins with ";" keeps it.
        CountryRec& rec = countries(recNo);
        rec.Offset = Text();
        rec.Offset2 = Text();
        rec.Part4 = Text();
        rec.Tail = Text();
        splitLine(line, rec);
        recNo = recNo + 1;
    }
    countryCount = recNo - 1;
}

// Positions are 16-bit, and so is every position + 1 worked out from them:
// a ";" past 32767, or one at 32767 that has something after it, overflows.
void WorldTables::splitLine(const Text& line, CountryRec& rec)
{
    Int16* const seps[] = {&sep1, &sep2, &sep3, &sep4};
    // Position of the ";" in front of the field being filled, 0 for Name.
    Int16 before = 0;
    int field = 0;
    for (; field < 4; ++field) {
        Int16& sep = *seps[field];
        sep = inStr(long(before + 1), line, u";");
        if (sep == 0) {
            // A line short of ";" is split as if the missing ones stood at
            // its end: the rest fills this field and the later ones stay
            // blank. Searching on from position 1 would find an earlier ";"
            // again and shift the line's first fields into the wrong ones.
            for (int later = field + 1; later < 4; ++later)
                *seps[later] = 0;
            break;
        }
        if (sep - before >= 2) {
            // "~" in front of the first ";" repeats the Name of the record
            // before; on the first record that is record 0, out of bounds.
            if (field == 0 && mid(line, 1, 1) == u"~")
                rec.Name = countries(recNo - 1).Name;
            else
                storeField(rec, field, mid(line, long(before + 1), long(sep - before - 1)));
        }
        before = sep;
    }

    // After the fourth ";" the rest is Tail, further ";" and all; a shorter
    // line's rest goes to the field that its last ";" opens.
    long restLength = len(line) - long(before);
    if (restLength >= 1)
        storeField(rec, field, mid(line, long(before + 1), restLength));
}
