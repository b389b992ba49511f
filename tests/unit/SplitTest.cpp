#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/EmptySplit.h"
#include "support/RuntimeErrors.h"
#include "tables/WorldTables.h"
#include "toolkit/RuntimeError.h"

using testing_support::errorOf;
using testing_support::madeNoRecord;
using toolkit::ErrorCode;
using toolkit::Text;

namespace {

// Builds what a fixed-width field reads back as: the text is cut to width, then padded with
// spaces. So padded(u"ab", 5) is "ab   " and padded(u"abcdefgh", 5) is "abcde".
Text padded(const Text& text, std::size_t width)
{
    Text out = text.substr(0, width);
    out.resize(width, u' ');
    return out;
}

Text repeat(char16_t c, std::size_t count)
{
    return Text(count, c);
}

// Marks every field of a record so that a test can tell a field that was
// cleared or set from one the split left alone.
void markRecord(CountryRec& rec)
{
    rec.Name = u"old name";
    rec.Offset = u"old offset";
    rec.Offset2 = u"old offset2";
    rec.Part4 = u"old part4";
    rec.Tail = u"old tail";
}

// A default CountryRec has every field blank, so equality means neither markRecord nor the split
// has written to this record.
bool untouched(const CountryRec& rec)
{
    return rec == CountryRec();
}

// Runs the split and hands back the error code that errorOf reports for it.
std::optional<ErrorCode> splitError(WorldTables& tables)
{
    return errorOf([&] { tables.SplitCountryLines(); });
}

class SplitFixture : public ::testing::Test {
protected:
    // Each test gets its own WorldTables on the heap, starting with empty lines, zero counters and
    // blank records.
    std::unique_ptr<WorldTables> tables = std::make_unique<WorldTables>();

    // Reads a record's Name as its full 40-wide text, trailing spaces included.
    Text name(long index) const { return tables->countries(index).Name.text(); }
};

// ---------------------------------------------------------------------------
// One or two lines and the fields of the last record made.

const std::optional<Text> unchanged = std::nullopt;

// One row of the field table: the line to split, an optional earlier line, and the five field
// values expected in the record the line makes, before padding.
struct SplitCase {
    std::string label;
    Text previous;  // split into record 1 first when not empty
    Text line;
    std::optional<Text> name;  // unchanged: the mark stays in place
    Text offset;
    Text offset2;
    Text part4;
    Text tail;
};

// gtest finds this overload and prints only the label of a failing case, not its Greek or
// 40000-character lines.
void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.label;
}

class SplitCases : public SplitFixture, public ::testing::WithParamInterface<SplitCase> {};

// When previous is set, it becomes record 1 and the line under test becomes record 2, so a "~"
// line has a name to copy. Marking every record the split will write shows which fields it
// cleared. Offset to Tail take what the line has for them, blank where it has nothing. Name is
// written only when the text before the first ";" is not empty.
TEST_P(SplitCases, FillsTheFields)
{
    const SplitCase& c = GetParam();
    long target = c.previous.empty() ? 1 : 2;
    if (!c.previous.empty())
        tables->parseLines(1) = c.previous;
    tables->parseLines(target) = c.line;
    for (long index = 1; index <= target; ++index)
        markRecord(tables->countries(index));

    tables->SplitCountryLines();

    const CountryRec& rec = tables->countries(target);
    EXPECT_EQ(rec.Name.text(), padded(c.name.value_or(u"old name"), 40));
    EXPECT_EQ(rec.Offset.text(), padded(c.offset, 20));
    EXPECT_EQ(rec.Offset2.text(), padded(c.offset2, 15));
    EXPECT_EQ(rec.Part4.text(), padded(c.part4, 15));
    EXPECT_EQ(rec.Tail.text(), padded(c.tail, 40));
    EXPECT_EQ(rec.Spare, 0.0);
    // After a full run, countryCount holds the number of records made and recNo the next free
    // record. lineNo has stepped one past the last line read, 611.
    EXPECT_EQ(tables->countryCount, target);
    EXPECT_EQ(tables->recNo, target + 1);
    EXPECT_EQ(tables->lineNo, 612);
    // The record after the last one made keeps its default state.
    EXPECT_TRUE(untouched(tables->countries(target + 1)));
}

// gtest uses the label as the case's name, which is why the labels hold only letters and digits.
std::string caseName(const ::testing::TestParamInfo<SplitCase>& info)
{
    return info.param.label;
}

std::vector<SplitCase> lineCases()
{
    // Each row gives label, previous, line, then Name, Offset, Offset2, Part4 and Tail. Fields run
    // between ";" positions: in "N;A;B;C;D;E;F" the cuts fall at 2, 4, 6 and 8, so Tail takes
    // "D;E;F" from position 9 on. "~" at the very start of the line, alone or followed by more
    // text, takes the previous record's name. A leading space or a "~" later in the name is plain
    // text.
    return {
        {"AllFive", u"", u"N;A;B;C;D", u"N", u"A", u"B", u"C", u"D"},
        {"EmptyMiddleFields", u"", u"X;;;;YY", u"X", u"", u"", u"", u"YY"},
        {"FurtherSemicolonsStayInTail", u"", u"N;A;B;C;D;E;F", u"N", u"A", u"B", u"C", u"D;E;F"},
        {"NothingAfterFourthSemicolon", u"", u"N;A;B;C;", u"N", u"A", u"B", u"C", u""},
        {"LeadingSemicolonKeepsName", u"", u";A;B;C;D", unchanged, u"A", u"B", u"C", u"D"},
        {"TildeCopiesPreviousName", u"PREV;1;2;3;4", u"~;5;6;7;8", u"PREV", u"5", u"6", u"7", u"8"},
        {"TildeIgnoresRestOfName", u"PREV;1;2;3;4", u"~X;5;6;7;8", u"PREV", u"5", u"6", u"7", u"8"},
        {"TildeInsideNameIsText", u"", u"A~B;1;2;3;4", u"A~B", u"1", u"2", u"3", u"4"},
        {"SpaceBeforeTildeIsText", u"", u" ~;5;6;7;8", u" ~", u"5", u"6", u"7", u"8"},
        {"SpacesStayInFields", u"", u" N ; A ;B ; C; D ", u" N ", u" A ", u"B ", u" C", u" D "},
        {"OnlySemicolons", u"", u";;;;", unchanged, u"", u"", u"", u""},
        {"GreekLine", u"", u"ΕΛΛΑΔΑ;0;0;Ϊ;Ϋ", u"ΕΛΛΑΔΑ", u"0", u"0", u"Ϊ", u"Ϋ"},
        {"NameCutAt40", u"", repeat(u'n', 45) + u";A;B;C;D", repeat(u'n', 40), u"A", u"B", u"C", u"D"},
        {"OffsetCutAt20", u"", u"N;" + repeat(u'a', 25) + u";B;C;D", u"N", repeat(u'a', 20), u"B", u"C", u"D"},
        {"Offset2CutAt15", u"", u"N;A;" + repeat(u'b', 16) + u";C;D", u"N", u"A", repeat(u'b', 15), u"C", u"D"},
        {"Part4CutAt15", u"", u"N;A;B;" + repeat(u'c', 16) + u";D", u"N", u"A", u"B", repeat(u'c', 15), u"D"},
        {"TailCutAt40", u"", u"N;A;B;C;" + repeat(u't', 50), u"N", u"A", u"B", u"C", repeat(u't', 40)},
        {"LongTailPast32767", u"", u"N;A;B;C;" + repeat(u't', 40000), u"N", u"A", u"B", u"C", repeat(u't', 40)},
    };
}

// Runs FillsTheFields once per row, under names like Lines/SplitCases.FillsTheFields/AllFive.
INSTANTIATE_TEST_SUITE_P(Lines, SplitCases, ::testing::ValuesIn(lineCases()), caseName);

// Lines with fewer than four ";" are split as if the missing ones stood at
// the line's end: the rest fills the next field, the later ones stay blank.
std::vector<SplitCase> shortLineCases()
{
    // "~" is the copy mark only when the line has a ";". So "~XYZ" is kept as a name even with a
    // record before it, and a lone "~" on record 1 raises nothing. A line of spaces and a tab is
    // not blank, so it makes a record.
    return {
        {"NoSemicolon", u"", u"XYZ", u"XYZ", u"", u"", u"", u""},
        {"NoSemicolonCutAt40", u"", repeat(u'n', 45), repeat(u'n', 40), u"", u"", u"", u""},
        {"NoSemicolonLongerThan32767", u"", repeat(u'n', 40000), repeat(u'n', 40), u"", u"", u"", u""},
        {"NoSemicolonTildeIsText", u"PREV;1;2;3;4", u"~XYZ", u"~XYZ", u"", u"", u"", u""},
        {"NoSemicolonTildeOnFirstRecord", u"", u"~", u"~", u"", u"", u"", u""},
        {"SpacesAndTab", u"", u"  \t ", u"  \t ", u"", u"", u"", u""},
        {"OneSemicolon", u"", u"N;A", u"N", u"A", u"", u"", u""},
        {"OneSemicolonNothingAfter", u"", u"N;", u"N", u"", u"", u"", u""},
        {"OneSemicolonOnly", u"", u";", unchanged, u"", u"", u"", u""},
        {"OneSemicolonLeading", u"", u";A", unchanged, u"A", u"", u"", u""},
        {"OneSemicolonOffsetCutAt20", u"", u"N;" + repeat(u'a', 25), u"N", repeat(u'a', 20), u"", u"", u""},
        {"OneSemicolonTilde", u"PREV;1;2;3;4", u"~;A", u"PREV", u"A", u"", u"", u""},
        {"TwoSemicolons", u"", u"N;A;B", u"N", u"A", u"B", u"", u""},
        {"TwoSemicolonsCountryLine", u"", u"ΕΛΛΑΔΑ;0;0", u"ΕΛΛΑΔΑ", u"0", u"0", u"", u""},
        {"TwoSemicolonsNothingAfter", u"", u"N;A;", u"N", u"A", u"", u"", u""},
        {"TwoSemicolonsOffset2CutAt15", u"", u"N;A;" + repeat(u'b', 16), u"N", u"A", repeat(u'b', 15), u"", u""},
        {"ThreeSemicolons", u"", u"N;A;B;C", u"N", u"A", u"B", u"C", u""},
        {"ThreeSemicolonsPart4CutAt15", u"", u"N;A;B;" + repeat(u'c', 16), u"N", u"A", u"B", repeat(u'c', 15), u""},
        {"ThreeSemicolonsGaps", u"", u";;;C", unchanged, u"", u"", u"C", u""},
    };
}

INSTANTIATE_TEST_SUITE_P(ShortLines, SplitCases, ::testing::ValuesIn(shortLineCases()), caseName);

// ---------------------------------------------------------------------------

TEST_F(SplitFixture, WithNoLinesItMakesNoRecord)
{
    // Every parse line is empty, so each one is skipped as blank.
    tables->SplitCountryLines();

    EXPECT_TRUE(madeNoRecord(*tables));
}

// Only spaces count as blank, as with trim. A tab or a no-break space keeps the line, and the line
// then becomes record 1 even though it sits at index 5.
TEST_F(SplitFixture, SpacesOnlyAreBlankButATabIsNot)
{
    struct {
        Text line;
        bool makesRecord;
    } const cases[] = {
        {u"", false},
        {u" ", false},
        {u"      ", false},
        {u"\t", true},
        {u"  \t  ", true},
        {u"\u00A0", true},
    };
    for (const auto& c : cases) {
        // A fresh set for each line keeps each check free of the record an earlier line made.
        auto fresh = std::make_unique<WorldTables>();
        fresh->parseLines(5) = c.line;
        fresh->SplitCountryLines();
        EXPECT_EQ(fresh->countryCount, c.makesRecord ? 1 : 0) << testing::PrintToString(c.line);
        EXPECT_EQ(untouched(fresh->countries(1)), !c.makesRecord) << testing::PrintToString(c.line);
    }
}

TEST_F(SplitFixture, BlankLinesLeaveNoGap)
{
    tables->parseLines(1) = u"FIRST;1;2;3;4";
    tables->parseLines(2) = u"   ";
    tables->parseLines(3) = u"~;5;6;7;8";

    tables->SplitCountryLines();

    EXPECT_EQ(tables->countryCount, 2);
    EXPECT_EQ(name(2), padded(u"FIRST", 40));
    EXPECT_EQ(tables->countries(2).Offset.text(), padded(u"5", 20));
    EXPECT_TRUE(untouched(tables->countries(3)));
}

TEST_F(SplitFixture, TildeReadsTheRecordOfTheLastNonBlankLine)
{
    tables->parseLines(10) = u"ONE;1;2;3;4";
    tables->parseLines(20) = u"TWO;1;2;3;4";
    tables->parseLines(25) = u"";
    tables->parseLines(30) = u"~;1;2;3;4";
    tables->parseLines(40) = u"~x;1;2;3;4";

    tables->SplitCountryLines();

    EXPECT_EQ(tables->countryCount, 4);
    EXPECT_EQ(name(3), padded(u"TWO", 40));
    EXPECT_EQ(name(4), padded(u"TWO", 40));
}

// Record 1's line starts with ";", so its Name keeps the text set before the split, and the "~" on
// record 2 copies that text. The copy reads whatever the previous record holds.
TEST_F(SplitFixture, TildeCopiesANameNeverSet)
{
    tables->parseLines(1) = u";1;2;3;4";
    tables->parseLines(2) = u"~;5;6;7;8";
    tables->countries(1).Name = u"before the split";

    tables->SplitCountryLines();

    EXPECT_EQ(name(2), padded(u"before the split", 40));
}

TEST_F(SplitFixture, SeparatorsHoldTheLastNonBlankLinesPositions)
{
    tables->parseLines(1) = u"AB;C;;DEF;G;H";
    tables->parseLines(2) = u"  ";
    tables->SplitCountryLines();
    EXPECT_EQ(tables->sep1, 3);
    EXPECT_EQ(tables->sep2, 5);
    EXPECT_EQ(tables->sep3, 6);
    EXPECT_EQ(tables->sep4, 10);

    // A shorter line reports its missing ";" as 0 rather than keeping the
    // positions of the line before.
    auto shorter = std::make_unique<WorldTables>();
    shorter->parseLines(1) = u"1;2;3;4;5";
    shorter->parseLines(2) = u"N;A";
    shorter->SplitCountryLines();
    EXPECT_EQ(shorter->sep1, 2);
    EXPECT_EQ(shorter->sep2, 0);
    EXPECT_EQ(shorter->sep3, 0);
    EXPECT_EQ(shorter->sep4, 0);
}

TEST_F(SplitFixture, OnlyTheFirst611LinesAreSplit)
{
    for (long index = 612; index <= 1000; ++index)
        tables->parseLines(index) = u"LATE;1;2;3;4";

    tables->SplitCountryLines();

    EXPECT_EQ(tables->countryCount, 0);
    EXPECT_EQ(tables->recNo, 1);
    EXPECT_EQ(tables->lineNo, 612);
    EXPECT_TRUE(untouched(tables->countries(1)));
}

TEST_F(SplitFixture, All611LinesMakeRecordsAndTheRestStayUntouched)
{
    for (long index = 1; index <= 1000; ++index) {
        // Built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) about
        // the insert at the front that u"L" + text would inline.
        Text line = u"L";
        line += toolkit::fromUtf8(std::to_string(index));
        line += u";1;2;3;4";
        tables->parseLines(index) = line;
    }

    tables->SplitCountryLines();

    EXPECT_EQ(tables->countryCount, 611);
    EXPECT_EQ(tables->recNo, 612);
    EXPECT_EQ(tables->lineNo, 612);
    EXPECT_EQ(name(1), padded(u"L1", 40));
    EXPECT_EQ(name(611), padded(u"L611", 40));
    for (long index = 612; index <= 1000; ++index)
        ASSERT_TRUE(untouched(tables->countries(index))) << "record " << index;
}

// ---------------------------------------------------------------------------
// Run-time errors leave the split where they happen; nothing is undone.

TEST_F(SplitFixture, TildeOnTheFirstRecordRaisesTheSubscriptError)
{
    tables->parseLines(1) = u"  ";
    tables->parseLines(2) = u"~;5;6;7;8";
    tables->parseLines(3) = u"LATER;1;2;3;4";
    markRecord(tables->countries(1));
    tables->countryCount = 42;

    EXPECT_EQ(splitError(*tables), ErrorCode::SubscriptOutOfRange);

    const CountryRec& rec = tables->countries(1);
    EXPECT_EQ(rec.Name.text(), padded(u"old name", 40));
    EXPECT_EQ(rec.Offset.text(), padded(u"", 20));
    EXPECT_EQ(rec.Offset2.text(), padded(u"", 15));
    EXPECT_EQ(rec.Part4.text(), padded(u"", 15));
    EXPECT_EQ(rec.Tail.text(), padded(u"", 40));
    EXPECT_EQ(tables->countryCount, 42);
    EXPECT_EQ(tables->recNo, 1);
    EXPECT_EQ(tables->lineNo, 2);
    EXPECT_EQ(tables->sep1, 2);
    EXPECT_EQ(tables->sep2, 0);
    EXPECT_TRUE(untouched(tables->countries(2)));
}

// One line with a ";" near the 16-bit limit, and whether splitting it should raise Overflow.
struct OverflowCase {
    std::string label;
    Text line;
    bool overflows;
};

void PrintTo(const OverflowCase& c, std::ostream* out)
{
    *out << c.label;
}

class SplitOverflow : public SplitFixture, public ::testing::WithParamInterface<OverflowCase> {};

// Positions are held in 16 bits, whose largest value is 32767. A first, second or third ";" at
// 32767 or later raises Overflow even at the line's end, while one at 32766 does not. A fourth ";"
// at 32767 raises only when text follows it. A fifth ";" far past the limit raises nothing.
TEST_P(SplitOverflow, PositionsAre16Bit)
{
    const OverflowCase& c = GetParam();
    tables->parseLines(1) = c.line;
    tables->parseLines(2) = u"NEXT;1;2;3;4";
    markRecord(tables->countries(1));
    tables->countryCount = 42;

    if (c.overflows) {
        EXPECT_EQ(splitError(*tables), ErrorCode::Overflow);
        EXPECT_EQ(tables->countryCount, 42);
        EXPECT_EQ(tables->recNo, 1);
        EXPECT_EQ(tables->lineNo, 1);
        EXPECT_EQ(tables->countries(1).Tail.text(), padded(u"", 40)) << "record 1 was not cleared";
        EXPECT_TRUE(untouched(tables->countries(2)));
    } else {
        tables->SplitCountryLines();
        EXPECT_EQ(tables->countryCount, 2);
    }
}

// The lambda names each row by its label, as caseName does for SplitCases.
INSTANTIATE_TEST_SUITE_P(Lines, SplitOverflow,
    ::testing::Values(
        OverflowCase{"FirstSemicolonAt32768", repeat(u'x', 32767) + u";A;B;C;D", true},
        OverflowCase{"FirstSemicolonAt32767", repeat(u'x', 32766) + u";A;B;C;D", true},
        OverflowCase{"OnlySemicolonAt32767", repeat(u'x', 32766) + u";", true},
        OverflowCase{"OnlySemicolonAt32766", repeat(u'x', 32765) + u";", false},
        OverflowCase{"SecondSemicolonAt32768", u"N;" + repeat(u'a', 32765) + u";B;C;D", true},
        OverflowCase{"ThirdSemicolonAt32767", u"N;A;" + repeat(u'b', 32762) + u";C;D", true},
        OverflowCase{"FourthSemicolonAt32767WithTail", u"N;A;B;" + repeat(u'c', 32760) + u";T", true},
        OverflowCase{"FourthSemicolonAt32767AtTheEnd", u"N;A;B;" + repeat(u'c', 32760) + u";", false},
        OverflowCase{"FifthSemicolonPast32767", u"N;A;B;C;" + repeat(u't', 40000) + u";", false}),
    [](const ::testing::TestParamInfo<OverflowCase>& info) { return info.param.label; });

TEST_F(SplitFixture, OverflowKeepsTheRecordsAlreadyMade)
{
    tables->parseLines(1) = u"FIRST;1;2;3;4";
    tables->parseLines(2) = repeat(u'x', 40000) + u";";

    EXPECT_EQ(splitError(*tables), ErrorCode::Overflow);

    EXPECT_EQ(name(1), padded(u"FIRST", 40));
    EXPECT_EQ(tables->recNo, 2);
    EXPECT_EQ(tables->lineNo, 2);
    EXPECT_EQ(tables->countryCount, 0);
}

}  // namespace
