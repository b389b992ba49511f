/*
 * Pins the behaviour of the toolkit text helpers: 1-based inStr and mid, trim of spaces only, len
 * in UTF-16 code units, FixedText cutting and padding, and UTF-8 conversion that puts U+FFFD in
 * place of what cannot be converted.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/RuntimeErrors.h"
#include "toolkit/RuntimeError.h"
#include "toolkit/Text.h"

using testing_support::errorOf;
using toolkit::ErrorCode;
using toolkit::FixedText;
using toolkit::Text;
using toolkit::inStr;
using toolkit::len;
using toolkit::mid;
using toolkit::trim;

namespace {

// Positions are 1-based and 0 means not found, also when start is past the end. The search is
// case-sensitive and includes start itself, so from 4 in "xxabab" it finds the "ab" at 5.
TEST(TextOps, InStrFindsFromItsStartPosition)
{
    struct {
        long start;
        Text text;
        Text sought;
        long expected;
    } const cases[] = {
        {1, u"N;A;B", u";", 2},
        {2, u"N;A;B", u";", 2},
        {3, u"N;A;B", u";", 4},
        {5, u"N;A;B", u";", 0},
        {6, u"N;A;B", u";", 0},
        {100, u"N;A;B", u";", 0},
        {1, u"", u";", 0},
        {1, u";", u";", 1},
        {1, u"ΑΒ;Γ", u";", 3},
        {1, u"abc", u"B", 0},
        {1, u"xxabab", u"ab", 3},
        {4, u"xxabab", u"ab", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inStr(c.start, c.text, c.sought), c.expected)
            << testing::PrintToString(c.text) << " from " << c.start;
}

TEST(TextOps, InStrRejectsAStartBelowOne)
{
    // A start of 0 raises InvalidCall rather than searching from the beginning.
    EXPECT_EQ(errorOf([] { inStr(0, u"abc", u"a"); }), ErrorCode::InvalidCall) << "start 0";
}

// Start is 1-based. A start past the end or a length of 0 gives empty text, and a length running
// past the end stops there.
TEST(TextOps, MidTakesAtMostLengthCharacters)
{
    struct {
        Text text;
        long start;
        long length;
        Text expected;
    } const cases[] = {
        {u"N;A;B", 1, 1, u"N"},
        {u"N;A;B", 3, 3, u"A;B"},
        {u"N;A;B", 3, 100, u"A;B"},
        {u"N;A;B", 5, 1, u"B"},
        {u"N;A;B", 6, 1, u""},
        {u"N;A;B", 1000, 1, u""},
        {u"N;A;B", 2, 0, u""},
        {u"ΤΑΪΛΑΝΔΗ", 3, 1, u"Ϊ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mid(c.text, c.start, c.length), c.expected)
            << testing::PrintToString(c.text) << " " << c.start << "," << c.length;
}

// Only U+0020 is trimmed, so a tab or no-break space at either end stays, and " \t " keeps its
// tab.
TEST(TextOps, TrimRemovesOnlySpacesAtTheEnds)
{
    struct {
        Text text;
        Text expected;
    } const cases[] = {
        {u"", u""},
        {u"    ", u""},
        {u"  a b  ", u"a b"},
        {u"\tx\t", u"\tx\t"},
        {u" \t ", u"\t"},
        {u"\u00A0x ", u"\u00A0x"},
        {u"x", u"x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trim(c.text), c.expected) << testing::PrintToString(c.text);
}

TEST(TextOps, LenCountsCodeUnits)
{
    // Counts UTF-16 code units: a combining accent adds one, and a character stored as a surrogate
    // pair adds two.
    EXPECT_EQ(len(u""), 0);
    EXPECT_EQ(len(u"ΕΛΛΑΔΑ;0;0"), 10);
    EXPECT_EQ(len(u"Κυριακη\u0301"), 8);
    EXPECT_EQ(len(u"\U0001F600"), 2);
}

TEST(TextOps, FixedTextCutsAndPads)
{
    // Assignment cuts to 5 code units or pads with spaces, so text() is 5 long in every case here.
    FixedText<5> field;
    EXPECT_EQ(field.text(), u"     ");
    field = u"ab";
    EXPECT_EQ(field.text(), u"ab   ");
    field = u"abcdefgh";
    EXPECT_EQ(field.text(), u"abcde");
    field = u"12345";
    EXPECT_EQ(field.text(), u"12345");
    field = u"";
    EXPECT_EQ(field.text(), u"     ");
    field = u" x ";
    EXPECT_EQ(field.text(), u" x   ");

    // Trailing spaces disappear into the padding; leading ones do not.
    FixedText<5> other;
    other = u" x";
    EXPECT_TRUE(field == other);
    other = u"x ";
    EXPECT_FALSE(field == other);
}

TEST(TextOps, Utf8RoundTripsGreekAndReplacesInvalidInput)
{
    const Text greek = u"Ταϊτη (ΓΑΛΛΙΚΗ ΠΟΛΥΝΗΣΙΑ);9;0";
    EXPECT_EQ(toolkit::fromUtf8(toolkit::toUtf8(greek)), greek);
    EXPECT_EQ(toolkit::toUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(toolkit::fromUtf8("\xF0\x9F\x98\x80"), u"\U0001F600");

    struct {
        std::string bytes;
        Text expected;
    } const invalid[] = {
        {"a\x80" "b", u"a\uFFFD" "b"},
        {"\xCE", u"\uFFFD"},
        {"\xE2\x82", u"\uFFFD\uFFFD"},
        // Four-byte forms above U+10FFFF have no UTF-16 form at all.
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF7\xBF\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : invalid)
        EXPECT_EQ(toolkit::fromUtf8(c.bytes), c.expected) << testing::PrintToString(c.bytes);
    // A lone surrogate has no UTF-8 form and comes out as the three bytes of U+FFFD.
    EXPECT_EQ(toolkit::toUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
}

}  // namespace
