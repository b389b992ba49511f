#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/Backend.h"

namespace toolkit::headless {

// Just enough of a platform to make a program think it has a window: no
// display, pictures measured but not decoded, a frame and client size that
// a test may set, and a loop driven by a manual clock.
class HeadlessBackend : public Backend {
public:
    std::unique_ptr<Picture> loadPicture(Bytes jpeg) override;
    ClientSize clientSize(const Form& form) const override;
    FrameExtents frame() const override { return frame_; }
    void run(Form& form) override;
    void reportError(const std::string& message) override { errors_.push_back(message); }

    // Test controls: a resized client area, another frame, and how many
    // timer periods run() lets pass before it returns as if closed.
    void setClientSize(ClientSize size) { clientSize_ = size; }
    void setFrame(FrameExtents frame) { frame_ = frame; }
    void setRunPeriods(int periods) { runPeriods_ = periods; }

    bool shown() const { return shown_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::optional<ClientSize> clientSize_;
    FrameExtents frame_ = classicFrame;
    int runPeriods_ = 0;
    bool shown_ = false;
    std::vector<std::string> errors_;
};

}  // namespace toolkit::headless
