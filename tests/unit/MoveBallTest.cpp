#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "probe/LoadedCard.h"
#include "support/RuntimeErrors.h"
#include "support/SyntheticForms.h"
#include "toolkit/Single.h"
#include "window/Form1.h"
#include "window/Module1.h"

using testing_support::PictureSize;
using testing_support::SyntheticForm;
using testing_support::errorOf;
using toolkit::Int16;

namespace {

// A picture 53 x 100 pixels measures exactly 800 x 1500 units, so limits
// against the classic outer size (15195 x 11100 twips) are exact numbers.
constexpr PictureSize small{53, 100};
constexpr float smallWidth = 800.0f;
constexpr float smallHeight = 1500.0f;
constexpr float outerWidth = 15195.0f;
constexpr float outerHeight = 11100.0f;

// The synthetic form as a base of its own, so that it is made before the
// card that is loaded from it and outlives it.
struct SyntheticBase {
    SyntheticForm synthetic;
};

// A synthetic Form1 after Load, with the picture on show placed by hand.
class Slideshow : public SyntheticBase, public LoadedCard {
public:
    explicit Slideshow(const std::vector<PictureSize>& pictures, int firstIndex = 0)
        : SyntheticBase{SyntheticForm(pictures, firstIndex)}, LoadedCard(synthetic.description)
    {
    }

    toolkit::PictureBox& shown() { return form->picball.Item(module->ballIndex); }

    void place(float left, float top, long state)
    {
        shown().Move(left, top);
        module->ballState = state;
    }

    void tick() { form->Timer1_Timer(); }

    int visibleCount()
    {
        int visible = 0;
        for (const auto& box : form->pictureBoxes())
            visible += box->Visible();
        return visible;
    }
};

struct TickCase {
    const char* what;
    long state;
    float left;
    float top;
    long nextState;
    float nextLeft;
    float nextTop;
};

class MoveBallTick : public testing::TestWithParam<TickCase> {};

TEST_P(MoveBallTick, MovesOneStepAndTurnsAtInclusiveLimits)
{
    const TickCase& c = GetParam();
    Slideshow show({small, small});
    show.place(c.left, c.top, c.state);
    show.tick();
    EXPECT_EQ(show.module->ballState.value(), c.nextState);
    EXPECT_EQ(show.module->ballIndex.value(), 0);
    EXPECT_EQ(show.shown().Left(), c.nextLeft);
    EXPECT_EQ(show.shown().Top(), c.nextTop);
}

constexpr float rightLimit = outerWidth - smallWidth;    // 14395
constexpr float bottomLimit = outerHeight - smallHeight; // 9600

INSTANTIATE_TEST_SUITE_P(States, MoveBallTick, testing::Values(
    TickCase{"up-left in the open", 1, 500, 500, 1, 485, 485},
    TickCase{"up-left reaches the left edge exactly", 1, 15, 500, 2, 0, 485},
    TickCase{"up-left passes the left edge", 1, 10, 500, 2, -5, 485},
    TickCase{"up-left reaches the top exactly: leaves", 1, 500, 15, 4, 485, 0},
    TickCase{"up-left hits the corner: left edge wins", 1, 15, 15, 2, 0, 0},
    TickCase{"up-right in the open", 2, 500, 500, 2, 515, 485},
    TickCase{"up-right reaches the right limit exactly", 2, rightLimit - 15, 500, 1, rightLimit, 485},
    TickCase{"up-right one unit short of the right limit", 2, rightLimit - 16, 500, 2, rightLimit - 1, 485},
    TickCase{"up-right reaches the top", 2, 500, 15, 3, 515, 0},
    TickCase{"up-right hits right limit and top: right wins", 2, rightLimit - 15, 15, 1, rightLimit, 0},
    TickCase{"down-right in the open", 3, 500, 500, 3, 515, 515},
    TickCase{"down-right reaches the bottom limit exactly", 3, 500, bottomLimit - 15, 2, 515, bottomLimit},
    TickCase{"down-right reaches the right limit: leaves", 3, rightLimit - 15, 500, 4, rightLimit, 515},
    TickCase{"down-right hits right and bottom: leaves", 3, rightLimit - 15, bottomLimit - 15, 4, rightLimit, bottomLimit},
    TickCase{"state 0 does nothing", 0, 500, 500, 0, 500, 500},
    TickCase{"state 5 does nothing", 5, 500, 500, 5, 500, 500},
    TickCase{"negative state does nothing", -3, 500, 500, -3, 500, 500}));

TEST(MoveBall, RightAndTopTogetherTurnUpLeftThenLeaveOnTheNextTicks)
{
    Slideshow show({small, small});
    show.place(rightLimit - 15, 15, Module1::MovingUpRight);
    show.tick();
    EXPECT_EQ(show.module->ballState.value(), Module1::MovingUpLeft);
    show.tick();
    EXPECT_EQ(show.module->ballState.value(), Module1::SwitchingPicture);
    show.tick();
    EXPECT_EQ(show.module->ballIndex.value(), 1);
}

TEST(MoveBall, LeftAndTopTogetherBounceAndDoNotLeave)
{
    Slideshow show({small, small});
    show.place(15, 15, Module1::MovingUpLeft);
    show.tick();
    EXPECT_EQ(show.module->ballState.value(), Module1::MovingUpRight);
    show.tick();
    EXPECT_EQ(show.module->ballState.value(), Module1::MovingDownRight);
    EXPECT_EQ(show.module->ballIndex.value(), 0);
}

TEST(MoveBall, SwitchHidesTheOldPictureOneStepDownLeftAndParksTheNewByItsOwnSize)
{
    // The new picture differs in size from the old one: parking must use its own.
    Slideshow show({small, {100, 40}});
    show.place(700, 300, Module1::SwitchingPicture);
    toolkit::PictureBox& old = show.shown();
    show.tick();

    EXPECT_FALSE(old.Visible());
    EXPECT_EQ(old.Left(), 685.0f);
    EXPECT_EQ(old.Top(), 315.0f);
    EXPECT_EQ(show.module->ballIndex.value(), 1);
    EXPECT_EQ(show.module->ballState.value(), Module1::MovingUpLeft);
    toolkit::PictureBox& next = show.shown();
    EXPECT_TRUE(next.Visible());
    EXPECT_EQ(next.Left(), -next.Width());
    EXPECT_EQ(next.Top(), -next.Height());
    EXPECT_EQ(next.Height(), 600.0f);
    EXPECT_EQ(show.visibleCount(), 1);
}

TEST(MoveBall, WrapsFromTheLastElementToTheFirstAtItsParkedPlace)
{
    Slideshow show({small, small, {60, 70}});
    EXPECT_EQ(show.module->lastBall.value(), 2);
    for (long from : {0L, 1L, 2L}) {
        show.module->ballIndex = from;
        show.place(700, 300, Module1::SwitchingPicture);
        show.tick();
        long expected = from == 2 ? 0 : from + 1;
        EXPECT_EQ(show.module->ballIndex.value(), expected);
        EXPECT_EQ(show.shown().Left(), -show.shown().Width());
        EXPECT_EQ(show.shown().Top(), -show.shown().Height());
    }
}

TEST(MoveBall, AdvancingTheIndexPastThe16BitRangeRaisesOverflow)
{
    Slideshow show({small}, 32767);
    show.module->ballIndex = 32767;
    show.module->lastBall = 32767;
    show.module->ballState = Module1::SwitchingPicture;
    ASSERT_EQ(errorOf([&] { show.tick(); }), toolkit::ErrorCode::Overflow);
    // The steps before the failing one keep their effect.
    EXPECT_EQ(show.module->ballState.value(), Module1::MovingUpLeft);
    EXPECT_FALSE(show.form->picball.Item(32767).Visible());
}

TEST(MoveBall, AMissingElementFailsTheTick)
{
    Slideshow show({small, small});
    show.module->ballIndex = 5;
    show.module->ballState = Module1::MovingDownRight;
    EXPECT_EQ(errorOf([&] { show.tick(); }), toolkit::ErrorCode::ControlArrayElementMissing);
}

TEST(MoveBall, ATallPictureAlternatesBetweenUpAndDownUntilTheRightLimit)
{
    // 800 pixels high: 12000 units, taller than the outer height, so the
    // bottom limit lies above the top edge.
    Slideshow show({{53, 800}, small});
    show.place(14000, 0, Module1::MovingDownRight);
    std::vector<long> states;
    while (show.module->ballState.value() != Module1::SwitchingPicture) {
        show.tick();
        states.push_back(show.module->ballState.value());
    }
    ASSERT_GE(states.size(), 4u);
    for (std::size_t i = 0; i + 1 < states.size(); ++i)
        EXPECT_EQ(states[i], i % 2 == 0 ? Module1::MovingUpRight : Module1::MovingDownRight) << i;
    EXPECT_GE(show.shown().Left(), rightLimit);
}

TEST(MoveBall, APictureAsWideAsTheWindowEndsItsPathInsteadOfBouncingForEver)
{
    // 1013 pixels: 15195 twips, 15290.566 units; its right limit is negative.
    Slideshow show({{1013, 100}, small});
    show.place(100, 5000, Module1::MovingUpRight);
    int ticks = 0;
    while (show.module->ballIndex.value() == 0 && ticks < 100) {
        show.tick();
        ++ticks;
    }
    EXPECT_EQ(show.module->ballIndex.value(), 1);
    EXPECT_LT(ticks, 100);
}

TEST(MoveBall, AWideParkedPictureTravelsAcrossAndLeavesAtTheRightLimit)
{
    // 1010 pixels: 15245.283 units, right limit about -50: wider than the
    // window, yet its up-right step from the parked place is far from the
    // limit, so it crosses the window and its path ends only there.
    Slideshow show({{1010, 100}, small});
    const float width = show.shown().Width();
    show.place(-width, -show.shown().Height(), Module1::MovingUpLeft);
    const float rightLimit = toolkit::subSingle(outerWidth, width);
    std::vector<long> states;
    float furthestLeft = show.shown().Left();
    while (show.module->ballState.value() != Module1::SwitchingPicture && states.size() < 5000) {
        show.tick();
        states.push_back(show.module->ballState.value());
        furthestLeft = std::max(furthestLeft, show.shown().Left());
    }
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], Module1::MovingUpRight);
    EXPECT_EQ(states[1], Module1::MovingDownRight);
    EXPECT_EQ(states.back(), Module1::SwitchingPicture);
    EXPECT_GE(furthestLeft, rightLimit);
    EXPECT_LT(toolkit::subSingle(furthestLeft, 15.0f), rightLimit);
}

TEST(MoveBall, AtTheLeftEdgeOnlyARightLimitWithinOneStepEndsThePath)
{
    struct Case {
        int clientWidth;  // pixels, no frame
        long nextState;
    };
    // 54 pixels: outer width 810 twips, right limit 10 units, within a step.
    // 55 pixels: right limit 25 units, more than a step: the usual bounce.
    for (Case c : {Case{54, Module1::SwitchingPicture}, Case{55, Module1::MovingUpRight}}) {
        Slideshow show({small, small});
        show.backend.setFrame({0, 0, 0, 0});
        show.backend.setClientSize({c.clientWidth, 715});
        show.place(15, 5000, Module1::MovingUpLeft);
        show.tick();
        EXPECT_EQ(show.module->ballState.value(), c.nextState) << c.clientWidth;
    }
}

TEST(MoveBall, LimitsFollowTheWindowsCurrentOuterSize)
{
    Slideshow show({small, small});
    show.place(500, 500, Module1::MovingDownRight);
    show.tick();
    EXPECT_EQ(show.module->ballState.value(), Module1::MovingDownRight);
    // The window shrinks to 80 x 80 pixels of client with the classic frame:
    // outer width 1290 twips less 800 units is 490, below Left 530.
    show.backend.setClientSize({80, 80});
    show.tick();
    EXPECT_EQ(show.module->ballState.value(), Module1::SwitchingPicture);

    Slideshow bottom({small, small});
    bottom.backend.setFrame({0, 0, 0, 0});
    bottom.backend.setClientSize({1007, 200});  // outer height 3000 twips
    bottom.place(500, 1485, Module1::MovingDownRight);
    bottom.tick();
    EXPECT_EQ(bottom.module->ballState.value(), Module1::MovingUpRight);
}

}  // namespace
