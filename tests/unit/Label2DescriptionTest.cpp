/*
 * Checks Form1's stored description of Label2: that it is the form's last and only label, and that
 * each stored property and the raw font record hold their values. It also checks that, once the
 * form is loaded, the label's box is in pixels with fixed margins to the client edges.
 */
#include <stdexcept>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "assets/Assets.h"
#include "probe/LoadedCard.h"
#include "toolkit/FontRecord.h"
#include "window/Form1Description.h"

using toolkit::LabelDescription;

namespace {

// Throws instead of using a gtest assertion, because fatal assertions work only in functions
// returning void; the calling test then fails on the uncaught exception.
const LabelDescription& storedLabel2()
{
    const auto& controls = form1Description().controls;
    const auto* label = std::get_if<LabelDescription>(&controls.back());
    if (!label)
        throw std::logic_error("Form1's last control is not a label");
    return *label;
}

TEST(Label2Description, IsTheLastControlOfForm1AndItsOnlyLabel)
{
    const auto& controls = form1Description().controls;
    ASSERT_FALSE(controls.empty());
    ASSERT_TRUE(std::holds_alternative<LabelDescription>(controls.back()));
    EXPECT_EQ(std::get<LabelDescription>(controls.back()).name, "Label2");
    int labels = 0;
    for (const auto& control : controls)
        labels += std::holds_alternative<LabelDescription>(control);
    EXPECT_EQ(labels, 1);
}

TEST(Label2Description, HoldsEveryStoredProperty)
{
    const LabelDescription& label = storedLabel2();
    // "'Εξοδος - Exit" in code page 1253: an ASCII apostrophe and the
    // unaccented capital Epsilon (C5), not the accented one (B8).
    const std::string caption = {'\x27', '\xC5', '\xEE', '\xEF', '\xE4', '\xEF', '\xF2',
                                 '\x20', '\x2D', '\x20', '\x45', '\x78', '\x69', '\x74'};
    EXPECT_EQ(label.captionCp1253, caption);
    EXPECT_EQ(label.foreColor, 0x000000FFu);
    EXPECT_EQ(label.backStyle, 0);
    EXPECT_EQ(label.box.left, 13320);
    EXPECT_EQ(label.box.top, 9720);
    EXPECT_EQ(label.box.width, 1095);
    EXPECT_EQ(label.box.height, 255);
    EXPECT_EQ(label.mousePointer, 99);
    // The same data pointer and size: the description refers to the cursor asset's own bytes
    // rather than a copy.
    EXPECT_EQ(label.mouseIcon.data(), assets::exitCursor().data());
    EXPECT_EQ(label.mouseIcon.size(), assets::exitCursor().size());
}

TEST(Label2Description, KeepsItsFontInThePersistedForm)
{
    const LabelDescription& label = storedLabel2();
    const std::vector<std::uint8_t> record = {0x01, 0xA1, 0x00, 0x00, 0xBC, 0x02, 0x44, 0x42,
                                              0x01, 0x00, 0x05, 'A',  'r',  'i',  'a',  'l'};
    // The raw record is compared first and then parsed, so both the stored bytes and their reading
    // are pinned.
    EXPECT_EQ(label.font, record);
    toolkit::FontRecord font = toolkit::parseFontRecord(label.font);
    EXPECT_EQ(font.faceName, "Arial");
    EXPECT_EQ(font.charset, 161);
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.sizeTenThousandths, 82500);
    EXPECT_FALSE(font.italic || font.underline || font.strikethrough);
    EXPECT_EQ(font.pixelHeight(), 11);
}

TEST(Label2Description, LoadedBoxIsInPixelsAndClearOfTheClientEdges)
{
    LoadedCard card;
    const toolkit::PixelRect box = card.form->label("Label2").pixelRect();
    // Each stored measure is 15 times the pixel one: 13320 to 888, 9720 to 648, 1095 to 73 and 255
    // to 17.
    EXPECT_EQ(box, (toolkit::PixelRect{888, 648, 73, 17}));
    const toolkit::ClientSize client = card.form->storedClientSize();
    // 888 + 73 + 46 and 648 + 17 + 50 give the stored client size of 1007 x 715.
    EXPECT_EQ(client.width - (box.x + box.width), 46);
    EXPECT_EQ(client.height - (box.y + box.height), 50);
}

}  // namespace
