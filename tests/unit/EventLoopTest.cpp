// The toolkit's loop driven through the headless back end: raw mouse
// events in, control events, cursors and drawing calls out. Every run is
// guarded by a watchdog on the back end's manual clock.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/SyntheticForms.h"
#include "support/WatchedBackend.h"
#include "toolkit/EventLoop.h"
#include "toolkit/Form.h"
#include "toolkit/headless/HeadlessBackend.h"

using namespace std::chrono_literals;
using toolkit::PixelRect;
using toolkit::RawEvent;
using Kind = toolkit::RawEvent::Kind;
using DrawKind = toolkit::headless::HeadlessBackend::DrawCall::Kind;

namespace {

// Arial, bold, Greek, 8.25 pt, as a form stores a font.
const std::vector<std::uint8_t> fontRecord = {0x01, 0xA1, 0x00, 0x00, 0xBC, 0x02, 0x44, 0x42,
                                              0x01, 0x00, 0x05, 'A',  'r',  'i',  'a',  'l'};
// The headless back end never reads a cursor file.
const std::vector<std::uint8_t> cursorFile = {0, 0, 2, 0, 1, 0};

// A window in twips (no scale of its own) with the card's client area and
// background, one visible 100 x 50 picture at 100, 100, a timer, the
// transparent label Exit at the card's exit label's place with a custom
// cursor, and the opaque label Plain at 200, 200, 100 x 20, with none.
class TestWindow {
public:
    TestWindow()
    {
        description.picture = backgroundFile_;
        description.client = {45, 330, 15105, 10725};
        description.controls = {
            toolkit::PictureBoxDescription{
                .name = "Picture1", .picture = pictureFile_, .autoSize = true, .visible = true,
                .box = {1500, 1500, 0, 0}},
            toolkit::TimerDescription{.name = "Timer1", .interval = 1},
            toolkit::LabelDescription{
                .name = "Exit", .captionCp1253 = "Exit", .foreColor = 0x000000FF, .backStyle = 0,
                .box = {13320, 9720, 1095, 255}, .font = fontRecord,
                .mousePointer = toolkit::customMousePointer, .mouseIcon = cursorFile},
            toolkit::LabelDescription{
                .name = "Plain", .captionCp1253 = "Plain", .backColor = 0x00FFFFFF, .backStyle = 1,
                .box = {3000, 3000, 1500, 300}, .font = fontRecord},
        };
        form = std::make_unique<toolkit::Form>(backend, description);
        form->label("Exit").onClick = [this] { clicks.push_back("Exit"); };
        form->label("Plain").onClick = [this] { clicks.push_back("Plain"); };
        form->timer("Timer1").onTimer = [this] {
            tickTimes.push_back(backend.now().time_since_epoch());
            if (onTick)
                onTick();
        };
    }

    toolkit::PictureBox& picture() { return *form->pictureBoxes().front(); }

    void at(std::chrono::microseconds time, Kind kind, int x = 0, int y = 0) { backend.inject(time, {kind, x, y}); }

    // Runs the loop until the window is closed; a loop that would run on
    // past a minute of its clock fails instead.
    void run()
    {
        toolkit::EventLoop loop(backend, *form);
        loop.run();
    }

    testing_support::WatchedBackend backend;
    toolkit::FormDescription description;
    std::unique_ptr<toolkit::Form> form;
    std::vector<std::string> clicks;
    std::vector<std::chrono::steady_clock::duration> tickTimes;
    std::function<void()> onTick;

private:
    std::vector<std::uint8_t> backgroundFile_ = testing_support::fakeJpeg(1024, 768);
    std::vector<std::uint8_t> pictureFile_ = testing_support::fakeJpeg(100, 50);
};

struct ClickCase {
    const char* what;
    std::vector<RawEvent> events;
    std::vector<std::string> clicks;
};

class EventLoopClick : public testing::TestWithParam<ClickCase> {};

TEST_P(EventLoopClick, APressAndAReleaseOnTheSameLabelClickIt)
{
    TestWindow window;
    auto time = 1ms;
    for (const RawEvent& event : GetParam().events) {
        window.backend.inject(time, event);
        time += 5ms;
    }
    window.at(time, Kind::CloseRequest);
    window.run();
    EXPECT_EQ(window.clicks, GetParam().clicks);
}

// The exit label's box is 888, 648 to 960, 664 inclusive.
INSTANTIATE_TEST_SUITE_P(Rule, EventLoopClick, testing::Values(
    ClickCase{"inside", {{Kind::MouseDown, 900, 656}, {Kind::MouseUp, 900, 656}}, {"Exit"}},
    ClickCase{"on the box's first and last pixels", {{Kind::MouseDown, 888, 648}, {Kind::MouseUp, 960, 664}}, {"Exit"}},
    ClickCase{"slid off and back before the release",
              {{Kind::MouseDown, 900, 656}, {Kind::MouseMove, 500, 300}, {Kind::MouseUp, 901, 657}}, {"Exit"}},
    ClickCase{"released elsewhere", {{Kind::MouseDown, 900, 656}, {Kind::MouseUp, 500, 300}}, {}},
    ClickCase{"pressed elsewhere", {{Kind::MouseDown, 500, 300}, {Kind::MouseUp, 900, 656}}, {}},
    ClickCase{"pressed on one label, released on another",
              {{Kind::MouseDown, 900, 656}, {Kind::MouseUp, 210, 210}}, {}},
    ClickCase{"the press taken away", {{Kind::MouseDown, 900, 656}, {Kind::MouseCancel}, {Kind::MouseUp, 900, 656}}, {}},
    ClickCase{"a release alone", {{Kind::MouseUp, 900, 656}}, {}},
    ClickCase{"just outside each edge",
              {{Kind::MouseDown, 887, 656}, {Kind::MouseUp, 887, 656}, {Kind::MouseDown, 961, 656},
               {Kind::MouseUp, 961, 656}, {Kind::MouseDown, 900, 647}, {Kind::MouseUp, 900, 647},
               {Kind::MouseDown, 900, 665}, {Kind::MouseUp, 900, 665}},
              {}},
    ClickCase{"two labels, one after the other",
              {{Kind::MouseDown, 210, 210}, {Kind::MouseUp, 210, 210}, {Kind::MouseDown, 900, 656},
               {Kind::MouseUp, 900, 656}},
              {"Plain", "Exit"}}));

TEST(EventLoop, TheCursorIsTheLabelsOwnOnlyOverALabelThatAsksForIt)
{
    TestWindow window;
    window.at(1ms, Kind::MouseMove, 10, 10);
    window.at(2ms, Kind::MouseMove, 900, 656);
    window.at(3ms, Kind::MouseMove, 901, 657);
    window.at(4ms, Kind::MouseDown, 902, 657);
    window.at(5ms, Kind::MouseMove, 210, 210);
    window.at(6ms, Kind::MouseMove, 960, 664);
    window.at(7ms, Kind::MouseMove, 961, 664);
    window.at(8ms, Kind::CloseRequest);
    window.run();
    // Asked for only when it changes: the arrow, the hand, the arrow over
    // the label without a cursor of its own, the hand, the arrow.
    const auto& cursors = window.backend.cursors();
    ASSERT_EQ(cursors.size(), 5u);
    for (std::size_t i = 0; i < cursors.size(); ++i) {
        bool hand = i % 2 == 1;
        EXPECT_EQ(cursors[i].data(), hand ? cursorFile.data() : nullptr) << i;
        EXPECT_EQ(cursors[i].size(), hand ? cursorFile.size() : 0u) << i;
    }
}

TEST(EventLoop, TimersTickEvery15625MicrosecondsOfTheClockBetweenEvents)
{
    TestWindow window;
    window.at(20ms, Kind::MouseMove, 10, 10);
    window.at(40ms, Kind::MouseMove, 20, 20);
    window.at(100ms, Kind::CloseRequest);
    window.run();
    // The clock only ever jumps to a deadline or an event: six ticks in
    // 100 ms, each on its deadline.
    ASSERT_EQ(window.tickTimes.size(), 6u);
    for (std::size_t i = 0; i < window.tickTimes.size(); ++i)
        EXPECT_EQ(window.tickTimes[i], 15625us * static_cast<long>(i + 1));
}

TEST(EventLoop, TheWindowIsDrawnBeforeItShowsAndTheLoopEndsWhenItIsClosed)
{
    TestWindow window;
    window.backend.setRunPeriods(3);
    window.run();
    EXPECT_TRUE(window.backend.shown());
    EXPECT_EQ(window.tickTimes.size(), 3u);
    const auto& calls = window.backend.drawCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, DrawKind::Present);
    EXPECT_EQ(calls.back().areas, (std::vector<PixelRect>{{0, 0, 1007, 715}}));
}

// What each pixel of the client area shows after the drawing calls so far,
// and how many opaque layers (back colour, pictures) were drawn on it.
class Raster {
public:
    explicit Raster(toolkit::ClientSize size) : width_(size.width), owner_(cells(size)), layers_(cells(size)) {}

    void apply(const toolkit::headless::HeadlessBackend::DrawCall& call, const toolkit::Form& form)
    {
        if (call.kind == DrawKind::Present)
            return;
        for (int y = call.clip.y; y < call.clip.bottom(); ++y) {
            for (int x = call.clip.x; x < call.clip.right(); ++x) {
                std::size_t cell = static_cast<std::size_t>(y * width_ + x);
                owner_[cell] = ownerOf(call, form, x, y);
                if (call.kind != DrawKind::Label && !insideLabel(form, x, y))
                    ++layers_[cell];
            }
        }
    }

    const std::string& owner(int x, int y) const { return owner_[static_cast<std::size_t>(y * width_ + x)]; }
    int layers(int x, int y) const { return layers_[static_cast<std::size_t>(y * width_ + x)]; }

private:
    static std::size_t cells(toolkit::ClientSize size) { return static_cast<std::size_t>(size.width * size.height); }

    static bool insideLabel(const toolkit::Form& form, int x, int y) { return form.labelAt(x, y) != nullptr; }

    static std::string ownerOf(const toolkit::headless::HeadlessBackend::DrawCall& call, const toolkit::Form& form,
                               int x, int y)
    {
        switch (call.kind) {
        case DrawKind::Fill: return insideLabel(form, x, y) ? "label back" : "back colour";
        case DrawKind::Picture: return call.picture == form.background() ? "background" : "picture";
        case DrawKind::Label: return call.label->Name();
        case DrawKind::Present: break;
        }
        return {};
    }

    int width_;
    std::vector<std::string> owner_;
    std::vector<int> layers_;
};

// What a pixel must show: labels on top, then the picture, the background
// and the back colour beyond it.
std::string expectedOwner(TestWindow& window, int x, int y)
{
    if (const toolkit::Label* label = window.form->labelAt(x, y))
        return label->Name();
    if (window.picture().Visible() && window.picture().pixelRect().contains(x, y))
        return "picture";
    if (x < 1024 && y < 768)
        return "background";
    return "back colour";
}

struct PaintCase {
    const char* what;
    std::function<void(TestWindow&)> setUp;
    std::vector<PixelRect> presented;  // after the setup's events or tick
};

class EventLoopPaint : public testing::TestWithParam<PaintCase> {};

TEST_P(EventLoopPaint, EachChangedPixelShowsItsTopLayerDrawnOnceUnderTheLabels)
{
    const PaintCase& c = GetParam();
    TestWindow window;
    window.backend.setRunPeriods(1);
    c.setUp(window);
    window.run();

    toolkit::ClientSize client = window.form->clientSize();
    const auto& calls = window.backend.drawCalls();
    // The first frame, then the one the case is about.
    auto firstPresent = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
        return call.kind == DrawKind::Present;
    });
    ASSERT_NE(firstPresent, calls.end());
    ASSERT_EQ(calls.back().kind, DrawKind::Present);
    EXPECT_EQ(calls.back().areas, c.presented);

    Raster raster(client);
    for (auto call = firstPresent + 1; call != calls.end(); ++call)
        raster.apply(*call, *window.form);
    for (const PixelRect& area : c.presented) {
        for (int y = area.y; y < area.bottom(); ++y) {
            for (int x = area.x; x < area.right(); ++x) {
                ASSERT_EQ(raster.owner(x, y), expectedOwner(window, x, y)) << c.what << " at " << x << "," << y;
                if (!window.form->labelAt(x, y)) {
                    ASSERT_EQ(raster.layers(x, y), 1) << c.what << " at " << x << "," << y;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plan, EventLoopPaint, testing::Values(
    PaintCase{"a picture moved", [](TestWindow& w) { w.onTick = [&w] { w.picture().Move(1650, 1650); }; },
              {{100, 100, 110, 60}}},
    PaintCase{"a picture moved under a label",
              [](TestWindow& w) { w.onTick = [&w] { w.picture().Move(2850, 2850); }; },
              {{100, 100, 100, 50}, {190, 190, 100, 50}}},
    PaintCase{"a picture hidden", [](TestWindow& w) { w.onTick = [&w] { w.picture().setVisible(false); }; },
              {{100, 100, 100, 50}}},
    PaintCase{"a client area larger than the background",
              [](TestWindow& w) {
                  w.backend.setClientSize({1100, 800});
                  w.at(1ms, Kind::Expose);
              },
              {{0, 0, 1100, 800}}}));

}  // namespace
