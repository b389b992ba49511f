/*
 * Checks what WorldTables::LoadTables stores and how dumpTables prints it. The CountryLinesTable
 * fixture loads one set of tables for the whole suite and cuts each of the 235 country lines at
 * its two ";" into a name and two offsets. Its tests check those parts for form, character set,
 * length, uniqueness and order. The WorldTables tests cover the empty state, the order of steps
 * inside LoadTables, the bounds of every list and the record field widths. The TablesDump tests
 * read the dump back row by row and check where each list, record and counter lands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/EmptySplit.h"
#include "support/RuntimeErrors.h"
#include "tables/TablesDump.h"
#include "tables/WorldTables.h"
#include "toolkit/RuntimeError.h"

using testing_support::errorOf;
using testing_support::madeNoRecord;
using toolkit::ErrorCode;
using toolkit::Text;

namespace {

// Turns text into UTF-8 so it can be compared with narrow literals and shown readably in failure
// messages.
std::string utf8(const Text& text)
{
    return toolkit::toUtf8(text);
}

// One country line, the 1-based index it has in countryLines, and its three parts.
struct CountryLine {
    long index;
    Text line;
    Text name;
    Text firstOffset;
    Text secondOffset;
};

// The country lines as loaded, each cut at its two ";" for the checks below.
class CountryLinesTable : public ::testing::Test {
protected:
    // Runs once before the first test, so every test reads the same loaded tables. Each line is
    // cut into the name before the first ";", the first offset between the two ";", and the second
    // offset after the second.
    static void SetUpTestSuite()
    {
        tables = std::make_unique<WorldTables>();
        tables->LoadTables();
        for (long index = 1; index <= 235; ++index) {
            const Text& line = tables->countryLines(index);
            auto first = line.find(u';');
            auto second = line.find(u';', first + 1);
            lines.push_back({index, line, line.substr(0, first), line.substr(first + 1, second - first - 1),
                line.substr(second + 1)});
        }
    }

    static void TearDownTestSuite()
    {
        tables.reset();
        lines.clear();
    }

    // Maps the 1-based index onto the 0-based vector, so at(1) is lines[0].
    static const CountryLine& at(long index) { return lines[static_cast<std::size_t>(index - 1)]; }

    static std::unique_ptr<WorldTables> tables;
    static std::vector<CountryLine> lines;
};

std::unique_ptr<WorldTables> CountryLinesTable::tables;
std::vector<CountryLine> CountryLinesTable::lines;

// Greek capitals run from U+0391 to U+03A9, and U+03A2 inside that range has no letter assigned,
// so it is left out.
bool isGreekCapital(char16_t c)
{
    return c >= u'Α' && c <= u'Ω' && c != 0x03A2;
}

// Accepts an optional "-" and one or two digits. Unless whole is set, these may be followed by a
// "." and one or two digits, and nothing else may follow. So "-5.3" and "2.35" pass, while "+2",
// "123", "5." and ".5" fail, and with whole set "3.3" fails too.
bool isOffset(const Text& text, bool whole)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == u'-')
        ++i;
    // Advances i over a run of ASCII digits and returns how many there were.
    auto digits = [&] {
        std::size_t from = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i - from;
    };
    auto before = digits();
    if (before < 1 || before > 2)
        return false;
    if (i == text.size())
        return true;
    if (whole || text[i] != u'.')
        return false;
    ++i;
    auto after = digits();
    return after >= 1 && after <= 2 && i == text.size();
}

TEST_F(CountryLinesTable, FillsAllIndexesWithTheirKnownEnds)
{
    EXPECT_EQ(tables->countryLines.lower(), 1);
    EXPECT_EQ(tables->countryLines.upper(), 235);
    EXPECT_EQ(utf8(at(1).line), "ΑΓΓΟΛΑ;-1;0");
    EXPECT_EQ(utf8(at(61).line), "ΕΛΛΑΔΑ;0;0");
    EXPECT_EQ(utf8(at(235).line), "ΚΥΠΡΟΣ;0;0");
}

// No line starts with "~", which in a parse line would mean the previous record's name. The second
// offset must be a whole number.
TEST_F(CountryLinesTable, EveryLineIsANameAndTwoOffsets)
{
    for (const auto& l : lines) {
        SCOPED_TRACE(l.index);
        EXPECT_EQ(std::count(l.line.begin(), l.line.end(), u';'), 2);
        EXPECT_NE(l.line.front(), u'~');
        EXPECT_GE(l.name.size(), 4u);
        EXPECT_LE(l.name.size(), 41u);
        EXPECT_NE(l.name.front(), u' ');
        EXPECT_NE(l.name.back(), u' ');
        EXPECT_EQ(l.line.find(u"  "), Text::npos);
        EXPECT_TRUE(isOffset(l.firstOffset, false)) << utf8(l.firstOffset);
        EXPECT_TRUE(isOffset(l.secondOffset, true)) << utf8(l.secondOffset);
    }
}

// Both sets reach 235 only if no line and no name repeats.
TEST_F(CountryLinesTable, NoTwoLinesOrNamesAreEqual)
{
    std::set<Text> distinctLines;
    std::set<Text> distinctNames;
    for (const auto& l : lines) {
        distinctLines.insert(l.line);
        distinctNames.insert(l.name);
    }
    EXPECT_EQ(distinctLines.size(), 235u);
    EXPECT_EQ(distinctNames.size(), 235u);
}

TEST_F(CountryLinesTable, UseOnlyTheirCharacterSet)
{
    const Text punctuation = u" &()-.;0123456789";
    const Text smallLetters = u"αητϊ";
    std::set<char16_t> smallSeen;
    for (const auto& l : lines) {
        for (char16_t c : l.line) {
            bool small = smallLetters.find(c) != Text::npos;
            bool allowed = isGreekCapital(c) || c == u'Ϊ' || c == u'Ϋ' || punctuation.find(c) != Text::npos ||
                (small && l.index == 210);
            EXPECT_TRUE(allowed) << "line " << l.index << " holds U+" << std::hex << int(c);
            if (small)
                smallSeen.insert(c);
        }
    }
    EXPECT_EQ(smallSeen, std::set<char16_t>(smallLetters.begin(), smallLetters.end()));
    EXPECT_EQ(utf8(at(210).name), "Ταϊτη (ΓΑΛΛΙΚΗ ΠΟΛΥΝΗΣΙΑ)");
}

TEST_F(CountryLinesTable, DialytikaIsOnePrecomposedCharacter)
{
    EXPECT_EQ(utf8(at(70).line), "ΤΑΪΛΑΝΔΗ;5;0");
    EXPECT_EQ(at(70).line.size(), 12u);
    EXPECT_EQ(at(70).line[2], u'\u03AA');
    std::set<char16_t> withDialytika;
    for (const auto& l : lines)
        for (char16_t c : l.line)
            if (c == 0x03AA || c == 0x03AB || c == 0x03CA)
                withDialytika.insert(c);
    EXPECT_EQ(withDialytika, (std::set<char16_t>{0x03AA, 0x03AB, 0x03CA}));
}

TEST_F(CountryLinesTable, LengthsHaveTheirKnownExtremes)
{
    std::set<long> shortestLines;
    std::set<long> shortestNames;
    std::set<long> longestLines;
    std::set<long> longestNames;
    for (const auto& l : lines) {
        if (l.line.size() == 8)
            shortestLines.insert(l.index);
        if (l.name.size() == 4)
            shortestNames.insert(l.index);
        if (l.line.size() == 46)
            longestLines.insert(l.index);
        if (l.name.size() == 41)
            longestNames.insert(l.index);
        EXPECT_GE(l.line.size(), 8u);
        EXPECT_LE(l.line.size(), 46u);
    }
    EXPECT_EQ(shortestLines, (std::set<long>{76, 77, 94, 106, 163}));
    EXPECT_EQ(shortestNames, (std::set<long>{11, 64, 76, 77, 94, 106, 123, 163, 215, 232}));
    EXPECT_EQ(longestLines, std::set<long>{82});
    EXPECT_EQ(longestNames, std::set<long>{82});
    EXPECT_EQ(utf8(at(82).line), "ΙΣΠΑΝΙΑ(ΠΕΡ. ΒΑΛΕΑΡΙΔΕΣ & ΚΑΝΑΡΙΟΙ ΝΗΣΟΙ);-1;0");
}

// The second offset is "0" on every line except these six, and each entry shows both offsets
// joined by ";".
TEST_F(CountryLinesTable, SixLinesHaveASecondOffset)
{
    std::map<long, std::string> nonZero;
    for (const auto& l : lines)
        if (l.secondOffset != u"0")
            nonZero[l.index] = utf8(l.firstOffset + u";" + l.secondOffset);
    EXPECT_EQ(nonZero, (std::map<long, std::string>{
                           {14, "-10;-12"}, {27, "6;8"}, {38, "-5;-6"}, {68, "-7;-10"}, {74, "5;7"}, {88, "-5.3;-11"}}));
    EXPECT_EQ(utf8(at(68).name), "ΗΝΩΜΕΝΕΣ ΠΟΛΙΤΕΙΕΣ ΑΜΕΡΙΚΗΣ");
}

// The offsets are compared as text, so "2.35" and "-5.3" must come back exactly as stored.
TEST_F(CountryLinesTable, SevenFirstOffsetsAreFractionalAndKeptAsWritten)
{
    std::map<long, std::string> fractional;
    for (const auto& l : lines)
        if (l.firstOffset.find(u'.') != Text::npos)
            fractional[l.index] = utf8(l.firstOffset);
    EXPECT_EQ(fractional, (std::map<long, std::string>{
                              {73, "3.3"}, {88, "-5.3"}, {118, "3.3"}, {152, "2.35"}, {158, "8.3"}, {197, "5.3"}, {207, "3.3"}}));
}

TEST_F(CountryLinesTable, FirstOffsetsSpanTwentyEightValues)
{
    std::set<double> values;
    for (const auto& l : lines)
        values.insert(std::stod(utf8(l.firstOffset)));
    EXPECT_EQ(values.size(), 28u);
    EXPECT_EQ(*values.begin(), -12.0);
    EXPECT_EQ(*values.rbegin(), 11.0);
}

// Greek alphabetical order as a reader of the list sees it: case and
// dialytika ignored, punctuation taken as a word break, and "ΑΓ." read as
// the word it abbreviates.
std::u16string sortKey(Text name)
{
    // Replacing the three characters "ΑΓ." with "ΑΓΙΟΣ " keeps the space that followed the dot,
    // and the space collapsing below removes the extra one. So "ΑΓ. ΒΙΚΕΝΤΙΟΣ" keys as "ΑΓΙΟΣ
    // ΒΙΚΕΝΤΙΟΣ".
    if (name.rfind(u"ΑΓ.", 0) == 0)
        name = u"ΑΓΙΟΣ " + name.substr(3);
    std::u16string key;
    for (char16_t c : name) {
        // The small letters α to ω sit 0x20 above their capitals. ϊ lies past ω, so it is handled
        // on its own below.
        if (c >= u'α' && c <= u'ω')
            c = static_cast<char16_t>(c - 0x20);
        if (c == u'Ϊ' || c == u'ϊ')
            c = u'Ι';
        if (c == u'Ϋ')
            c = u'Υ';
        // Anything that is not a capital, digits and punctuation included, becomes a space.
        if (!isGreekCapital(c))
            c = u' ';
        // A space is kept only after a letter, so leading spaces and runs of spaces vanish, and
        // the loop below drops a trailing one. Keys then compare by code unit. That follows the
        // alphabet for Greek capitals and puts a word end before any letter.
        if (c != u' ' || (!key.empty() && key.back() != u' '))
            key += c;
    }
    while (!key.empty() && key.back() == u' ')
        key.pop_back();
    return key;
}

TEST_F(CountryLinesTable, FollowAlphabeticalOrderExceptAtTheirKnownPlaces)
{
    // Each index here is followed by a name that sorts before it: ΑΓ.
    // ΒΙΚΕΝΤΙΟΣ after ΛΟΥΚΙΑ, ΑΚΤΗ before ΑΚΡΩΤΗΡΙΟ, ΜΠΑΧΑΜΕΣ among the Β,
    // ΜΕΓΑΛΗ ΒΡΕΤΑΝΙΑ and ΤΑΪΛΑΝΔΗ after the Η, ΟΥΓΚΑΝΤΑ before ΟΥΓΓΑΡΙΑ,
    // and ΚΥΠΡΟΣ last.
    std::set<long> outOfOrder;
    // Index i is recorded when name i sorts after name i+1, so each entry marks the name just
    // before a step back.
    for (long index = 1; index < 235; ++index)
        if (sortKey(at(index).name) > sortKey(at(index + 1).name))
            outOfOrder.insert(index);
    EXPECT_EQ(outOfOrder, (std::set<long>{3, 12, 30, 70, 165, 234}));

    EXPECT_EQ(utf8(at(4).name), "ΑΓ. ΒΙΚΕΝΤΙΟΣ");
    EXPECT_EQ(utf8(at(30).name), "ΜΠΑΧΑΜΕΣ");
    EXPECT_EQ(utf8(at(69).name), "ΜΕΓΑΛΗ ΒΡΕΤΑΝΙΑ");
    EXPECT_EQ(utf8(at(165).name), "ΟΥΓΚΑΝΤΑ");
    // Indexes 2 to 7 all begin with "ΑΓ.", so the rewrite in sortKey decides their order.
    for (long index = 2; index <= 7; ++index)
        EXPECT_EQ(at(index).name.rfind(u"ΑΓ.", 0), 0u) << index;
}

// ---------------------------------------------------------------------------

TEST(WorldTables, StartsEmpty)
{
    // A new WorldTables has zero counters and every list empty until LoadTables runs.
    auto tables = std::make_unique<WorldTables>();
    EXPECT_EQ(tables->countryCount, 0);
    EXPECT_EQ(tables->recNo, 0);
    EXPECT_EQ(tables->lineNo, 0);
    EXPECT_EQ(tables->sep1, 0);
    EXPECT_EQ(tables->sep4, 0);
    for (long index = 1; index <= 235; ++index)
        ASSERT_TRUE(tables->countryLines(index).empty()) << index;
    for (long index = 1; index <= 1000; ++index)
        ASSERT_TRUE(tables->parseLines(index).empty()) << index;
    EXPECT_TRUE(tables->dayNamesEn(1).empty());
    EXPECT_TRUE(tables->monthNamesEn(12).empty());
}

TEST(WorldTables, LoadTablesOnAFreshRunLeavesTheRecordsUntouched)
{
    auto tables = std::make_unique<WorldTables>();
    // LoadTables also runs the split; with every parse line empty, that makes no record while the
    // country lines and name lists fill. dayNamesEn starts at Sunday, so index 7 is Saturday.
    tables->LoadTables();

    EXPECT_TRUE(madeNoRecord(*tables));
    for (long index = 1; index <= 235; ++index)
        ASSERT_FALSE(tables->countryLines(index).empty()) << index;
    EXPECT_EQ(tables->dayNamesEn(7), u"Saturday");
    EXPECT_EQ(tables->monthNamesEn(12), u"DECEMBER");
}

TEST(WorldTables, AnErrorInTheSplitStopsLoadTablesWithWhatIsStored)
{
    auto tables = std::make_unique<WorldTables>();
    // This line starts with "~", so the split inside LoadTables looks for record 0 and raises. The
    // country lines are already stored while the day and month lists are still empty. That shows
    // LoadTables fills the country lines, then splits, then fills the name lists, and the error
    // ends it between the last two steps.
    tables->parseLines(1) = u"~;5;6;7;8";

    ASSERT_EQ(errorOf([&] { tables->LoadTables(); }), ErrorCode::SubscriptOutOfRange);

    EXPECT_EQ(utf8(tables->countryLines(235)), "ΚΥΠΡΟΣ;0;0");
    EXPECT_EQ(tables->countryCount, 0);
    EXPECT_EQ(tables->lineNo, 1);
    EXPECT_TRUE(tables->dayNamesEn(1).empty()) << "the name lists ran after the error";
    EXPECT_TRUE(tables->monthNamesEn(1).empty());
}

TEST(WorldTables, IndexesOutsideTheBoundsRaiseTheSubscriptError)
{
    auto tables = std::make_unique<WorldTables>();
    // Each list rejects the index one below its lower bound and one above its upper bound with
    // SubscriptOutOfRange. The month lists start at 0, and the dump shows their element 0 as
    // empty.
    tables->LoadTables();
    using Texts = toolkit::BoundedArray<Text>;
    struct {
        const char* name;
        const Texts& list;
        long lower;
        long upper;
    } const lists[] = {
        {"countryLines", tables->countryLines, 1, 235},
        {"parseLines", tables->parseLines, 1, 1000},
        {"dayNamesEn", tables->dayNamesEn, 1, 7},
        {"dayNamesGr", tables->dayNamesGr, 1, 7},
        {"dayNamesGrPlain", tables->dayNamesGrPlain, 1, 7},
        {"monthNamesGrGen", tables->monthNamesGrGen, 0, 12},
        {"monthNamesGr", tables->monthNamesGr, 0, 12},
        {"monthNamesEn", tables->monthNamesEn, 0, 12},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.list.lower(), l.lower);
        EXPECT_EQ(l.list.upper(), l.upper);
        EXPECT_NO_THROW(l.list(l.lower));
        EXPECT_NO_THROW(l.list(l.upper));
        EXPECT_EQ(errorOf([&] { l.list(l.lower - 1); }), ErrorCode::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { l.list(l.upper + 1); }), ErrorCode::SubscriptOutOfRange);
    }
    EXPECT_EQ(tables->countries.lower(), 1);
    EXPECT_EQ(tables->countries.upper(), 1000);
    EXPECT_EQ(errorOf([&] { tables->countries(0); }), ErrorCode::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { tables->countries(1001); }), ErrorCode::SubscriptOutOfRange);
}

TEST(WorldTables, RecordFieldsHaveTheirWidths)
{
    // A default record holds each field as spaces at its full width: 40, 20, 15, 15 and 40. Spare
    // takes 8 bytes.
    CountryRec rec;
    EXPECT_EQ(rec.Name.text(), Text(40, u' '));
    EXPECT_EQ(rec.Offset.text(), Text(20, u' '));
    EXPECT_EQ(rec.Offset2.text(), Text(15, u' '));
    EXPECT_EQ(rec.Part4.text(), Text(15, u' '));
    EXPECT_EQ(rec.Tail.text(), Text(40, u' '));
    EXPECT_EQ(sizeof(rec.Spare), 8u);
}

// ---------------------------------------------------------------------------

std::vector<std::string> dumpRows(const WorldTables& tables)
{
    // Checks that the dump ends in a newline, then splits it into rows without their newlines.
    std::ostringstream out;
    dumpTables(tables, out);
    EXPECT_EQ(out.str().back(), '\n');
    std::vector<std::string> rows;
    std::istringstream in(out.str());
    for (std::string row; std::getline(in, row);)
        rows.push_back(row);
    return rows;
}

// A blank record: the five fields at full width, then Spare.
const std::string blankRecord = std::string(40, ' ') + '\t' + std::string(20, ' ') + '\t' + std::string(15, ' ') +
                                '\t' + std::string(15, ' ') + '\t' + std::string(40, ' ') + "\t0";

TEST(TablesDump, PrintsEveryElementThenTheCountersAndSeparators)
{
    auto tables = std::make_unique<WorldTables>();
    tables->LoadTables();
    std::vector<std::string> rows = dumpRows(*tables);

    // Rows come in a fixed order: 235 country lines, 1000 parse lines, 1000 records, three day
    // lists of 7, three month lists of 13 (indexes 0 to 12), three counters and four separators,
    // 2302 rows in all. So parseLines starts at row 235, countries at 1235, dayNamesEn at 2235 and
    // the counters at 2295. After LoadTables on empty parse lines, the split leaves recNo at 1 and
    // lineNo at 612.
    ASSERT_EQ(rows.size(), 235u + 1000 + 1000 + 3 * 7 + 3 * 13 + 3 + 4);
    EXPECT_EQ(rows[0], "countryLines(1)\tΑΓΓΟΛΑ;-1;0");
    EXPECT_EQ(rows[234], "countryLines(235)\tΚΥΠΡΟΣ;0;0");
    EXPECT_EQ(rows[235], "parseLines(1)\t");
    EXPECT_EQ(rows[1234], "parseLines(1000)\t");
    EXPECT_EQ(rows[1235], "countries(1)\t" + blankRecord);
    EXPECT_EQ(rows[2234], "countries(1000)\t" + blankRecord);
    EXPECT_EQ(rows[2235], "dayNamesEn(1)\tSunday");
    EXPECT_EQ(rows[2242], "dayNamesGr(1)\tΚυριακή");
    EXPECT_EQ(rows[2249], "dayNamesGrPlain(1)\tΚυριακη");
    EXPECT_EQ(rows[2256], "monthNamesGrGen(0)\t");
    EXPECT_EQ(rows[2257], "monthNamesGrGen(1)\tΙΑΝΟΥΑΡΙΟΥ");
    EXPECT_EQ(rows[2269], "monthNamesGr(0)\t");
    EXPECT_EQ(rows[2282], "monthNamesEn(0)\t");
    EXPECT_EQ(rows[2294], "monthNamesEn(12)\tDECEMBER");
    EXPECT_EQ(rows[2295], "countryCount\t0");
    EXPECT_EQ(rows[2296], "recNo\t1");
    EXPECT_EQ(rows[2297], "lineNo\t612");
    EXPECT_EQ(rows[2298], "sep1\t0");
    EXPECT_EQ(rows[2299], "sep2\t0");
    EXPECT_EQ(rows[2300], "sep3\t0");
    EXPECT_EQ(rows[2301], "sep4\t0");
}

TEST(TablesDump, ShowsASplitRecordAtFullWidthAndWhereTheSeparatorsWere)
{
    auto tables = std::make_unique<WorldTables>();
    // Set before LoadTables and kept by it, so the split inside makes record 1 from this line.
    tables->parseLines(2) = u"ΕΛΛΑΔΑ;+2;+3;Ϊ;Ϋ;x";
    tables->LoadTables();
    std::vector<std::string> rows = dumpRows(*tables);

    ASSERT_EQ(rows.size(), 2302u);
    EXPECT_EQ(rows[236], "parseLines(2)\tΕΛΛΑΔΑ;+2;+3;Ϊ;Ϋ;x");
    // Widths count UTF-16 code units, not bytes. "ΕΛΛΑΔΑ" is 6 units plus 34 spaces, although its
    // UTF-8 form takes 12 bytes. Tail gets "Ϋ;x" and 37 spaces, and "+2" stays as written.
    EXPECT_EQ(rows[1235], "countries(1)\tΕΛΛΑΔΑ" + std::string(34, ' ') + "\t+2" + std::string(18, ' ') + "\t+3" +
                              std::string(13, ' ') + "\tΪ" + std::string(14, ' ') + "\tΫ;x" + std::string(37, ' ') +
                              "\t0");
    EXPECT_EQ(rows[1236], "countries(2)\t" + blankRecord);
    EXPECT_EQ(rows[2295], "countryCount\t1");
    EXPECT_EQ(rows[2296], "recNo\t2");
    // In "ΕΛΛΑΔΑ;+2;+3;Ϊ;Ϋ;x" the first four ";" sit at 7, 10, 13 and 15.
    EXPECT_EQ(rows[2298], "sep1\t7");
    EXPECT_EQ(rows[2299], "sep2\t10");
    EXPECT_EQ(rows[2300], "sep3\t13");
    EXPECT_EQ(rows[2301], "sep4\t15");
}

}  // namespace
