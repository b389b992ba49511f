#pragma once

#include <optional>

#include "toolkit/Backend.h"
#include "toolkit/TimerScheduler.h"

namespace toolkit {

class Form;

// The toolkit's message loop over one back end: it sleeps until the next
// timer deadline or the next platform event, turns raw input into the
// form's control events, fires the timers that are due and repaints what
// changed. Run-time errors and program end pass through.
class EventLoop {
public:
    EventLoop(Backend& backend, Form& form);

    // Opens and shows the window, then runs until it is closed.
    void run();

private:
    void handle(const RawEvent& event);
    void damageWholeClient();
    void repaint();
    void showCursorAt(int x, int y);

    Backend& backend_;
    Form& form_;
    TimerScheduler scheduler_;
    bool running_ = false;
    // The cursor last asked for, by its file; none before the first move.
    std::optional<const void*> shownCursor_;
};

}  // namespace toolkit
