#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Backend.h"

namespace toolkit::headless {

// Just enough of a platform to make a program think it has a window: no
// display, pictures measured but not decoded, a frame and client size that
// a test may set, a manual clock that jumps to each deadline instead of
// sleeping, mouse events a test injects, and a record of what was drawn.
class HeadlessBackend : public Backend {
public:
    // One call of the drawing interface, as recorded.
    struct DrawCall {
        enum class Kind { Fill, Picture, Label, Present };
        Kind kind;
        PixelRect clip{};                  // Fill, Picture, Label
        Rgb colour{};                      // Fill, Label
        const Picture* picture = nullptr;  // Picture
        int x = 0;
        int y = 0;
        const Label* label = nullptr;      // Label
        std::vector<PixelRect> areas{};    // Present
    };

    std::unique_ptr<Picture> loadPicture(Bytes jpeg) override;
    std::optional<ClientSize> clientSize() const override { return clientSize_; }
    std::optional<FrameExtents> frame() const override { return frame_; }
    void openWindow(const Form&) override {}
    void showWindow() override { shown_ = true; }
    Clock::time_point now() const override { return now_; }
    std::vector<RawEvent> waitForEvents(std::optional<Clock::time_point> deadline) override;
    void setCursor(Bytes cursorFile) override { cursors_.push_back(cursorFile); }
    void fill(const PixelRect& clip, Rgb colour) override;
    void drawPicture(const PixelRect& clip, const Picture& picture, int x, int y) override;
    void drawLabel(const PixelRect& clip, const Label& label, Rgb colour) override;
    void present(const std::vector<PixelRect>& areas) override;
    void showErrorBox(const std::string& message) override { errors_.push_back(message); }

    // Test controls: a client area and frame that the window system reports,
    // how many timer deadlines pass before the window is closed as if by
    // its close box (none: it stays open), and raw events that arrive when
    // the clock, counted from the start, reaches a time.
    void setClientSize(ClientSize size) { clientSize_ = size; }
    void setFrame(FrameExtents frame) { frame_ = frame; }
    void setRunPeriods(int periods) { runPeriods_ = periods; }
    void inject(Clock::duration at, RawEvent event);

    bool shown() const { return shown_; }
    const std::vector<std::string>& errors() const { return errors_; }
    // Cursors asked for, in order; an empty one is the arrow.
    const std::vector<Bytes>& cursors() const { return cursors_; }
    const std::vector<DrawCall>& drawCalls() const { return drawCalls_; }

private:
    struct Pending {
        Clock::time_point at;
        RawEvent event;
    };

    std::optional<ClientSize> clientSize_;
    std::optional<FrameExtents> frame_;
    std::optional<int> runPeriods_;
    int periodsPassed_ = 0;
    Clock::time_point now_{};
    std::deque<Pending> pending_;
    bool shown_ = false;
    std::vector<std::string> errors_;
    std::vector<Bytes> cursors_;
    std::vector<DrawCall> drawCalls_;
};

}  // namespace toolkit::headless
