/*
 * Checks the day and month name lists that WorldTables loads: their bounds, the empty month slot
 * 0, the first and last names, and the spelling rules each language keeps. One WorldTables is
 * loaded for the whole suite, and every test only reads it. Greek names are compared as UTF-16
 * code units through small range checks. They are turned into UTF-8 only for failure messages and
 * for sets compared against literal names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "tables/WorldTables.h"

using toolkit::BoundedArray;
using toolkit::Text;

namespace {

// Gives UTF-8 so that failure messages print readable text and sets of names can be compared with
// UTF-8 literals in the source.
std::string utf8(const Text& text)
{
    return toolkit::toUtf8(text);
}

class NameLists : public ::testing::Test {
protected:
    // Loads the tables once before the first test of the suite; every test then reads the same
    // instance, so no test may change it.
    static void SetUpTestSuite()
    {
        tables = std::make_unique<WorldTables>();
        tables->LoadTables();
    }

    static void TearDownTestSuite() { tables.reset(); }

    static std::unique_ptr<WorldTables> tables;
};

std::unique_ptr<WorldTables> NameLists::tables;

bool isAsciiCapital(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}

bool isAsciiSmall(char16_t c)
{
    return c >= u'a' && c <= u'z';
}

// Accepts the run 0x0391 to 0x03A9 with 0x03A2 left out, so a Latin capital that looks like a
// Greek one fails.
bool isGreekCapital(char16_t c)
{
    return c >= 0x0391 && c <= 0x03A9 && c != 0x03A2;
}

// Small Greek letters without accent up to upsilon, final sigma excluded.
bool isGreekSmall(char16_t c)
{
    return c >= 0x03B1 && c <= 0x03C5 && c != 0x03C2;
}

// The plain letter under a letter with tonos, or 0 for any other letter.
char16_t plainOf(char16_t c)
{
    switch (c) {
    case 0x03AC: return 0x03B1;
    case 0x03AD: return 0x03B5;
    case 0x03AE: return 0x03B7;
    case 0x03AF: return 0x03B9;
    case 0x03CC: return 0x03BF;
    case 0x03CD: return 0x03C5;
    case 0x03CE: return 0x03C9;
    default: return 0;
    }
}

TEST_F(NameLists, HaveTheirBoundsAndEmptyMonthZero)
{
    // Day lists start at 1; month lists carry an extra slot 0 that must stay empty, while slots 1
    // to 12 each hold a name.
    for (const auto* list : {&tables->dayNamesEn, &tables->dayNamesGr, &tables->dayNamesGrPlain}) {
        EXPECT_EQ(list->lower(), 1);
        EXPECT_EQ(list->upper(), 7);
    }
    for (const auto* list : {&tables->monthNamesGrGen, &tables->monthNamesGr, &tables->monthNamesEn}) {
        EXPECT_EQ(list->lower(), 0);
        EXPECT_EQ(list->upper(), 12);
        EXPECT_TRUE((*list)(0).empty());
        for (long index = 1; index <= 12; ++index)
            EXPECT_FALSE((*list)(index).empty()) << index;
    }
}

TEST_F(NameLists, WeekRunsFromSundayAndYearFromJanuary)
{
    EXPECT_EQ(tables->dayNamesEn(1), u"Sunday");
    EXPECT_EQ(tables->dayNamesEn(7), u"Saturday");
    EXPECT_EQ(tables->monthNamesEn(1), u"JANUARY");
    EXPECT_EQ(tables->monthNamesEn(12), u"DECEMBER");
    EXPECT_EQ(utf8(tables->dayNamesGr(1)), "Κυριακή");
    EXPECT_EQ(utf8(tables->dayNamesGr(7)), "Σάββατο");
    EXPECT_EQ(utf8(tables->monthNamesGr(1)), "ΙΑΝΟΥΑΡΙΟΣ");
    EXPECT_EQ(utf8(tables->monthNamesGrGen(12)), "ΔΕΚΕΜΒΡΙΟΥ");
}

TEST_F(NameLists, NoListRepeatsAName)
{
    for (const auto* list : {&tables->dayNamesEn, &tables->dayNamesGr, &tables->dayNamesGrPlain, &tables->monthNamesGrGen,
             &tables->monthNamesGr, &tables->monthNamesEn}) {
        // Counting from 1 leaves out the empty month slot 0. If all names differ, the set has
        // upper() entries, 12 for a month list, and any repeat makes it smaller.
        std::set<Text> names;
        for (long index = 1; index <= list->upper(); ++index)
            names.insert((*list)(index));
        EXPECT_EQ(names.size(), static_cast<std::size_t>(list->upper()));
    }
}

TEST_F(NameLists, EnglishNamesAreAsciiLetters)
{
    for (long index = 1; index <= 7; ++index) {
        const Text& day = tables->dayNamesEn(index);
        // The first letter must be an ASCII capital and every later one an ASCII small letter, so
        // Sunday passes while SUNDAY would fail.
        EXPECT_TRUE(isAsciiCapital(day.front())) << index;
        for (std::size_t i = 1; i < day.size(); ++i)
            EXPECT_TRUE(isAsciiSmall(day[i])) << index;
        EXPECT_EQ(day.substr(day.size() - 3), u"day");
    }
    for (long index = 1; index <= 12; ++index)
        for (char16_t c : tables->monthNamesEn(index))
            EXPECT_TRUE(isAsciiCapital(c)) << index;
}

TEST_F(NameLists, EachGreekDayHasOneAccentThatThePlainListDrops)
{
    for (long index = 1; index <= 7; ++index) {
        SCOPED_TRACE(index);
        const Text& accented = tables->dayNamesGr(index);
        const Text& plain = tables->dayNamesGrPlain(index);
        // ASSERT ends this day's checks at once, so the loop below never indexes past the shorter
        // name.
        ASSERT_EQ(accented.size(), plain.size());
        EXPECT_TRUE(isGreekCapital(accented.front()));
        EXPECT_EQ(accented.front(), plain.front());
        int accents = 0;
        int differences = 0;
        // From position 1 on, each accented letter is either a letter with tonos, whose plain
        // letter must stand at the same place in the plain name, or an unaccented small letter;
        // the plain name holds only unaccented small letters.
        for (std::size_t i = 1; i < accented.size(); ++i) {
            char16_t under = plainOf(accented[i]);
            if (under != 0) {
                ++accents;
                EXPECT_EQ(plain[i], under);
            } else {
                EXPECT_TRUE(isGreekSmall(accented[i])) << "U+" << std::hex << int(accented[i]);
            }
            EXPECT_TRUE(isGreekSmall(plain[i])) << "U+" << std::hex << int(plain[i]);
            differences += accented[i] != plain[i];
        }
        // Exactly one accent and one differing position: for Κυριακή against Κυριακη only ή
        // against η differs, giving 1 and 1.
        EXPECT_EQ(accents, 1);
        EXPECT_EQ(differences, 1);
    }
}

TEST_F(NameLists, AccentIsOnePrecomposedLetter)
{
    const Text& sunday = tables->dayNamesGr(1);
    // Seven units with U+03AE last mean the accent is one precomposed letter. The same word with a
    // combining acute is 8 units, and the test expects it to compare unequal.
    EXPECT_EQ(sunday.size(), 7u);
    EXPECT_EQ(sunday.back(), u'\u03AE');
    EXPECT_NE(sunday, Text(u"Κυριακη\u0301"));
    EXPECT_EQ(Text(u"Κυριακη\u0301").size(), 8u);
}

TEST_F(NameLists, GreekMonthsDifferOnlyInTheirCaseEnding)
{
    for (long index = 1; index <= 12; ++index) {
        SCOPED_TRACE(index);
        const Text& genitive = tables->monthNamesGrGen(index);
        const Text& nominative = tables->monthNamesGr(index);
        // Same length, endings ΟΥ and ΟΣ, and all letters but the last equal: the forms differ
        // only in the final Υ against Σ, as in ΙΑΝΟΥΑΡΙΟΥ and ΙΑΝΟΥΑΡΙΟΣ.
        ASSERT_EQ(genitive.size(), nominative.size());
        EXPECT_EQ(genitive.substr(genitive.size() - 2), u"ΟΥ");
        EXPECT_EQ(nominative.substr(nominative.size() - 2), u"ΟΣ");
        EXPECT_EQ(genitive.substr(0, genitive.size() - 1), nominative.substr(0, nominative.size() - 1));
        for (char16_t c : genitive + nominative)
            EXPECT_TRUE(isGreekCapital(c)) << "U+" << std::hex << int(c);
    }
    // The escapes pin the middle letters of May to Greek alpha and iota, which look like Latin A
    // and I, so a name typed with Latin letters fails here too.
    EXPECT_EQ(tables->monthNamesGrGen(5), u"Μ\u0391\u0399ΟΥ");
    EXPECT_EQ(tables->monthNamesGr(5), u"Μ\u0391\u0399ΟΣ");
}

TEST_F(NameLists, SigmaHasItsKnownForms)
{
    std::set<std::string> withSmallSigma;
    std::set<std::string> startingWithSigma;
    std::set<std::string> sigmaInside;
    for (const auto* list : {&tables->dayNamesGr, &tables->dayNamesGrPlain, &tables->monthNamesGrGen, &tables->monthNamesGr}) {
        for (long index = 1; index <= list->upper(); ++index) {
            const Text& name = (*list)(index);
            // No name may use the final small sigma U+03C2; the only small sigma expected is the
            // one inside Παρασκευή.
            EXPECT_EQ(name.find(u'\u03C2'), Text::npos) << utf8(name);
            if (name.find(u'\u03C3') != Text::npos)
                withSmallSigma.insert(utf8(name));
            if (name.front() == u'\u03A3')
                startingWithSigma.insert(utf8(name));
            // Looks only between the first and last letter, so ΑΥΓΟΥΣΤΟΣ counts for its inner Σ
            // while ΙΑΝΟΥΑΡΙΟΣ, whose only Σ is last, does not.
            if (name.substr(1, name.size() - 2).find(u'\u03A3') != Text::npos)
                sigmaInside.insert(utf8(name));
        }
    }
    EXPECT_EQ(withSmallSigma, (std::set<std::string>{"Παρασκευή", "Παρασκευη"}));
    EXPECT_EQ(startingWithSigma, (std::set<std::string>{"Σάββατο", "Σαββατο", "ΣΕΠΤΕΜΒΡΙΟΥ", "ΣΕΠΤΕΜΒΡΙΟΣ"}));
    EXPECT_EQ(sigmaInside, (std::set<std::string>{"ΑΥΓΟΥΣΤΟΥ", "ΑΥΓΟΥΣΤΟΣ"}));
}

TEST_F(NameLists, LengthsHaveTheirKnownExtremes)
{
    std::set<std::string> longestDays;
    std::set<std::string> shortestDays;
    for (const auto* list : {&tables->dayNamesEn, &tables->dayNamesGr, &tables->dayNamesGrPlain}) {
        for (long index = 1; index <= 7; ++index) {
            const Text& name = (*list)(index);
            // Sizes are UTF-16 units, one per letter here since each accent is one precomposed
            // unit; Wednesday and Παρασκευή both reach 9.
            EXPECT_GE(name.size(), 5u);
            EXPECT_LE(name.size(), 9u);
            if (name.size() == 9)
                longestDays.insert(utf8(name));
            if (name.size() == 5)
                shortestDays.insert(utf8(name));
        }
    }
    EXPECT_EQ(longestDays, (std::set<std::string>{"Wednesday", "Παρασκευή", "Παρασκευη"}));
    EXPECT_EQ(shortestDays, (std::set<std::string>{"Τρίτη", "Τριτη"}));

    std::set<std::string> longestMonths;
    std::set<std::string> shortestMonths;
    for (const auto* list : {&tables->monthNamesGrGen, &tables->monthNamesGr, &tables->monthNamesEn}) {
        for (long index = 1; index <= 12; ++index) {
            const Text& name = (*list)(index);
            EXPECT_GE(name.size(), 3u);
            EXPECT_LE(name.size(), 11u);
            if (name.size() == 11)
                longestMonths.insert(utf8(name));
            if (name.size() == 3)
                shortestMonths.insert(utf8(name));
        }
    }
    EXPECT_EQ(longestMonths, (std::set<std::string>{"ΦΕΒΡΟΥΑΡΙΟΥ", "ΦΕΒΡΟΥΑΡΙΟΣ", "ΣΕΠΤΕΜΒΡΙΟΥ", "ΣΕΠΤΕΜΒΡΙΟΣ"}));
    EXPECT_EQ(shortestMonths, std::set<std::string>{"MAY"});
}

}  // namespace
