/*
 * Exercises Form1 with Module1: loading the card, the horizontal scale between stored twips and
 * units, the picball control array sized from its pictures, and the timer-driven slideshow. The
 * slideshow moves one picball element at a time, then hides it and parks the next. LoadedCard
 * gives a loaded form on a headless back end, and SyntheticForm supplies descriptions with chosen
 * picture counts. Module1's ballState, ballIndex, lastBall and ballStep are the state shared
 * between module and form. The Program tests run everything through runProgram and check the exit
 * status, the reported errors and whether the window was shown.
 */
#include <chrono>
#include <memory>
#include <set>
#include <variant>

#include <gtest/gtest.h>

#include "assets/AssetTable.h"
#include "assets/Assets.h"
#include "probe/LoadedCard.h"
#include "support/RuntimeErrors.h"
#include "support/SyntheticForms.h"
#include "support/WatchedBackend.h"
#include "toolkit/Application.h"
#include "toolkit/headless/HeadlessBackend.h"
#include "window/Form1.h"
#include "window/Form1Description.h"
#include "window/Module1.h"

using namespace std::chrono_literals;
using testing_support::SyntheticForm;
using testing_support::errorOf;
using toolkit::Int16;

namespace {

TEST(Form1, LoadReadiesTheSlideshowWithOnlyElementZeroShownAtItsDesignPlace)
{
    LoadedCard f;
    EXPECT_EQ(f.module->ballState.value(), 1);
    EXPECT_EQ(f.module->ballIndex.value(), 0);
    EXPECT_EQ(f.module->lastBall.value(), 17);
    EXPECT_EQ(f.module->ballStep.value(), 15);
    for (const auto& box : f.form->pictureBoxes())
        EXPECT_EQ(box->Visible(), box->Index() == Int16(0)) << box->Index()->value();
    const toolkit::PictureBox& first = f.form->picball.Item(0);
    // Horizontal units are twips divided by 0.99375, as 15105 becomes 15200 below; vertical units
    // are plain twips. The element's design left of -5880 twips is -392 pixels, and its top of
    // -7680 is -512 pixels.
    EXPECT_EQ(first.Left(), -5880.0f / 0.99375f);
    EXPECT_EQ(first.Top(), -7680.0f);
    // Its bottom-right corner shows 32 x 29 pixels into the client area.
    toolkit::PixelRect rect = first.pixelRect();
    // With a width of 424 pixels (6400 units times 0.99375, over 15), -392 plus 424 leaves 32
    // pixels showing. With -512 plus a height of 541 pixels, 29 show.
    EXPECT_EQ(rect.x + rect.width, 32);
    EXPECT_EQ(rect.y + rect.height, 29);
}

TEST(Form1, LoadRunsLoadTablesFirst)
{
    LoadedCard f;
    EXPECT_EQ(toolkit::toUtf8(f.module->tables.countryLines(61)), "ΕΛΛΑΔΑ;0;0");
    EXPECT_EQ(f.module->tables.lineNo.value(), 612);
}

TEST(Form1, ScaleReadsStoredTwipsInUnits)
{
    LoadedCard f;
    // 15105 divided by 0.99375 is exactly 15200; the vertical value is unchanged.
    EXPECT_EQ(f.form->horizontalUnits(15105), 15200.0f);
    EXPECT_EQ(f.form->verticalUnits(10725), 10725.0f);
    // Written values read back unchanged.
    f.form->picball.Item(3).Move(-0.1f, 12345.678f);
    EXPECT_EQ(f.form->picball.Item(3).Left(), -0.1f);
    EXPECT_EQ(f.form->picball.Item(3).Top(), 12345.678f);
}

TEST(Form1, PicballElementsTakeTheirPicturesPixelSize)
{
    LoadedCard f;
    EXPECT_EQ(f.form->picball.Count().value(), static_cast<int>(assets::picballPictures.size()));
    for (const assets::Picture& p : assets::picballPictures) {
        const toolkit::PictureBox& box = f.form->picball.Item(p.index);
        EXPECT_EQ(box.picture().width(), p.width) << p.index;
        EXPECT_EQ(box.picture().height(), p.height) << p.index;
        // The width converts pixels to twips at 15 per pixel, then to horizontal units. The height
        // needs no scale.
        EXPECT_EQ(box.Width(), static_cast<float>(p.width * 15) / 0.99375f) << p.index;
        EXPECT_EQ(box.Height(), static_cast<float>(p.height * 15)) << p.index;
    }
    EXPECT_EQ(f.form->picball.Item(0).Width(), 6400.0f);
}

// The description keeps its own twips, as design data; they must still be
// the pixel size of each element's picture at 15 twips to the pixel.
TEST(Form1, StoredPicballSizesAreTheirPicturesPixelsTimesFifteen)
{
    std::set<int> seen;
    // Every picture-box description must be a picball element with an index in range. Duplicates
    // collapse in the set, so a set as large as the picture table means every index appears.
    for (const toolkit::ControlDescription& control : form1Description().controls) {
        const auto* box = std::get_if<toolkit::PictureBoxDescription>(&control);
        if (box == nullptr) continue;
        ASSERT_EQ(box->name, "picball");
        ASSERT_TRUE(box->index.has_value());
        const int index = box->index->value();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(assets::picballPictures.size()));
        const assets::Picture& p = assets::picballPictures[static_cast<std::size_t>(index)];
        EXPECT_EQ(box->box.width, p.width * 15L) << "picball(" << index << ")";
        EXPECT_EQ(box->box.height, p.height * 15L) << "picball(" << index << ")";
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), assets::picballPictures.size());
}

TEST(Form1, OuterSizeIsClientPlusFrameInTwips)
{
    LoadedCard f;
    // By default the frame adds 90 twips across (6 pixels) and 375 down (25 pixels) to the 1007 x
    // 715 pixel client area. The outer size follows later changes to the frame or the client size,
    // unscaled, at 15 twips per pixel.
    EXPECT_EQ(f.form->Width(), 15195.0f);
    EXPECT_EQ(f.form->Height(), 11100.0f);
    f.backend.setFrame({1, 30, 1, 1});
    EXPECT_EQ(f.form->Width(), (1007.0f + 2) * 15);
    EXPECT_EQ(f.form->Height(), (715.0f + 31) * 15);
    f.backend.setClientSize({1280, 1000});
    EXPECT_EQ(f.form->Width(), (1280.0f + 2) * 15);
}

TEST(Form1, ItemWithAMissingIndexRaisesTheControlError)
{
    LoadedCard f;
    // Valid indices run from 0 to 17, one for each of the 18 pictures, so -1 and 18 sit just
    // outside. 32767 is the largest Int16.
    for (long index : {-1L, 18L, 32767L})
        EXPECT_EQ(errorOf([&] { f.form->picball.Item(index); }), toolkit::ErrorCode::ControlArrayElementMissing)
            << index;
}

TEST(Form1, LastBallFollowsTheCountOfPicball)
{
    for (int count : {1, 2, 5, 30}) {
        // Each synthetic form holds count elements of 40 x 40 pixels, and Load must set lastBall
        // to the highest index, count minus 1.
        SyntheticForm synthetic(std::vector<testing_support::PictureSize>(static_cast<std::size_t>(count), {40, 40}));
        LoadedCard card(synthetic.description);
        EXPECT_EQ(card.module->lastBall.value(), count - 1);
    }
}

TEST(Form1, AFailureShowingTheFirstPictureIsSilentAndLoadGoesOn)
{
    // No element with index 0: Item fails inside the trapped part of Load.
    SyntheticForm synthetic({{40, 40}, {40, 40}}, 1);
    toolkit::headless::HeadlessBackend backend;
    auto module = std::make_unique<Module1>();
    Form1 form(backend, *module, synthetic.description);
    // The error from Item is swallowed: ballState still gets its loaded value of 1, while no
    // element is made visible.
    EXPECT_NO_THROW(form.raiseLoad());
    EXPECT_EQ(module->ballState.value(), 1);
    for (const auto& box : form.pictureBoxes())
        EXPECT_FALSE(box->Visible());
}

TEST(Form1, TheFirstTicksTakeElementZeroUpLeftThenUpRightThenDownRight)
{
    LoadedCard f;
    const toolkit::PictureBox& first = f.form->picball.Item(0);
    float left = first.Left();
    float top = first.Top();
    struct Step {
        long state;
        float dx;
        float dy;
    };
    // Each tick moves element 0 by ballStep, 15, in each direction. The state compared is the one
    // left after that tick, so the first tick already leaves state 2.
    for (Step step : {Step{2, -15, -15}, Step{3, 15, -15}, Step{3, 15, 15}}) {
        f.form->Timer1_Timer();
        left += step.dx;
        top += step.dy;
        EXPECT_EQ(f.module->ballState.value(), step.state);
        EXPECT_EQ(first.Left(), left);
        EXPECT_EQ(first.Top(), top);
    }
}

TEST(Form1, HandOversParkEachNewElementByItsOwnSize)
{
    struct Case {
        long from;
        long to;
    };
    // 4 to 5: element 4 is the wide one, element 5 must not inherit its size.
    // 16 to 17 and the wrap from 17 back to 0, which comes in parked, not at
    // its design place.
    for (Case c : {Case{4, 5}, Case{16, 17}, Case{17, 0}}) {
        LoadedCard f;
        f.form->picball.Item(0).setVisible(false);
        f.module->ballIndex = c.from;
        // The outgoing element is made visible at a known place, and ballState is set so that the
        // next tick hands over to the following index.
        toolkit::PictureBox& old = f.form->picball.Item(c.from);
        old.setVisible(true);
        old.Move(3000, 4000);
        f.module->ballState = Module1::SwitchingPicture;
        f.form->Timer1_Timer();

        EXPECT_EQ(f.module->ballIndex.value(), c.to);
        EXPECT_EQ(f.module->ballState.value(), Module1::MovingUpLeft);
        EXPECT_FALSE(old.Visible());
        // On the hand-over tick, the old element still takes one step, 15 left and 15 down, before
        // it is hidden.
        EXPECT_EQ(old.Left(), 2985.0f);
        EXPECT_EQ(old.Top(), 4015.0f);
        const toolkit::PictureBox& next = f.form->picball.Item(c.to);
        EXPECT_TRUE(next.Visible());
        // The new element is parked entirely above and left of the client area, by its own width
        // and height.
        EXPECT_EQ(next.Left(), -next.Width()) << c.to;
        EXPECT_EQ(next.Top(), -next.Height()) << c.to;
    }
}

TEST(Form1, LongRunKeepsOnePictureVisibleAndShowsThemInOrder)
{
    LoadedCard f;
    long expectedNext = 1;
    long previous = 0;
    int switches = 0;
    // Across 200000 ticks, indices must follow 0, 1, ..., 17 and wrap to 0. At each change
    // expectedNext becomes (index + 1) modulo 18.
    for (int tick = 0; tick < 200000; ++tick) {
        f.form->Timer1_Timer();
        long index = f.module->ballIndex.value();
        long state = f.module->ballState.value();
        ASSERT_GE(state, 1);
        ASSERT_LE(state, 4);
        if (index != previous) {
            ASSERT_EQ(index, expectedNext) << "tick " << tick;
            expectedNext = (index + 1) % 18;
            previous = index;
            ++switches;
        }
        // Visibility is checked only every 997 ticks, not each one. Exactly one element may be
        // visible, and it must be the current one.
        if (tick % 997 == 0) {
            int visible = 0;
            for (const auto& box : f.form->pictureBoxes())
                visible += box->Visible();
            ASSERT_EQ(visible, 1) << "tick " << tick;
            ASSERT_TRUE(f.form->picball.Item(index).Visible());
        }
    }
    // A path takes roughly a thousand ticks.
    EXPECT_GT(switches, 100);
    EXPECT_LT(switches, 400);
}

TEST(Program, AnErrorInLoadTablesEndsTheProgramBeforeTheWindowShows)
{
    toolkit::headless::HeadlessBackend backend;
    auto module = std::make_unique<Module1>();
    // A first non-blank line that starts with "~" refers to record 0.
    module->tables.parseLines(1) = u"~;1;2;3;4";
    // The bad table line makes LoadTables raise error 9. ballStep left at 0 shows that Load
    // stopped before setting the slideshow up, and nothing was shown.
    int status = toolkit::runProgram(backend, [&](toolkit::Backend& b) { return std::make_unique<Form1>(b, *module); });
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(backend.shown());
    ASSERT_EQ(backend.errors().size(), 1u);
    EXPECT_EQ(backend.errors()[0], "Run-time error '9': Subscript out of range");
    EXPECT_EQ(module->ballStep.value(), 0);
}

TEST(Program, AnUndecodablePictureEndsTheProgramBeforeLoad)
{
    SyntheticForm synthetic({{40, 40}});
    // The bytes open with the JPEG start marker and then break off, so the picture cannot be
    // decoded.
    std::vector<std::uint8_t> broken = {0xFF, 0xD8, 0x00, 0x01};
    std::get<toolkit::PictureBoxDescription>(synthetic.description.controls[0]).picture = broken;
    toolkit::headless::HeadlessBackend backend;
    auto module = std::make_unique<Module1>();
    int status = toolkit::runProgram(backend, [&](toolkit::Backend& b) {
        return std::make_unique<Form1>(b, *module, synthetic.description);
    });
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(backend.shown());
    // lineNo still 0 shows that LoadTables, which Load runs first, never ran: the failure comes
    // while the form is being built.
    EXPECT_EQ(module->tables.lineNo.value(), 0);
    ASSERT_EQ(backend.errors().size(), 1u);
    EXPECT_NE(backend.errors()[0].find("'481'"), std::string::npos);
}

TEST(Program, TheLoopRunsTimer1UntilTheWindowIsClosed)
{
    toolkit::headless::HeadlessBackend backend;
    backend.setRunPeriods(5);
    auto module = std::make_unique<Module1>();
    int status = toolkit::runProgram(backend, [&](toolkit::Backend& b) { return std::make_unique<Form1>(b, *module); });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(backend.shown());
    // Five run periods of the loop, with the window then closed, give status 0 and leave the
    // slideshow in the MovingDownRight state.
    EXPECT_EQ(module->ballState.value(), Module1::MovingDownRight);
}

TEST(Program, AClickOnLabel2InTheLoopEndsTheProgramWithStatusZero)
{
    // A separate LoadedCard is used only to find Label2's pixel box, so the program run below
    // starts from a fresh module.
    const toolkit::PixelRect label2 = LoadedCard().form->label("Label2").pixelRect();
    const int x = label2.x + label2.width / 2;
    const int y = label2.y + label2.height / 2;

    // The mouse comes onto the label after three ticks (one every
    // 15.625 ms), then presses and releases there. The program ends at the
    // release, with no further tick; over the label the cursor is the exit
    // cursor. Should the click not end it, the watchdog fails the test.
    testing_support::WatchedBackend backend;
    backend.inject(50ms, {toolkit::RawEvent::Kind::MouseMove, x, y});
    backend.inject(51ms, {toolkit::RawEvent::Kind::MouseDown, x, y});
    backend.inject(52ms, {toolkit::RawEvent::Kind::MouseUp, x, y});
    auto module = std::make_unique<Module1>();
    int status = toolkit::runProgram(backend, [&](toolkit::Backend& b) { return std::make_unique<Form1>(b, *module); });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(backend.shown());
    EXPECT_TRUE(backend.errors().empty());
    EXPECT_EQ(backend.now().time_since_epoch(), 52ms);
    EXPECT_EQ(module->ballState.value(), Module1::MovingDownRight);
    // Only one cursor change is recorded: the exit cursor, once the mouse reaches the label.
    ASSERT_EQ(backend.cursors().size(), 1u);
    EXPECT_EQ(backend.cursors()[0].data(), assets::exitCursor().data());
}

}  // namespace
