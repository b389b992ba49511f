#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/headless/HeadlessBackend.h"

namespace testing_support {

// The headless back end with a watchdog on its manual clock, for a test
// that runs the loop or a whole program. A program still running when the
// clock comes to the watchdog's time fails the test and has its window
// closed, instead of hanging or ending as if all were well.
class WatchedBackend : public toolkit::headless::HeadlessBackend {
public:
    explicit WatchedBackend(Clock::duration watchdog = std::chrono::minutes(1))
        : watchdog_(Clock::time_point{} + watchdog)
    {
    }

    std::vector<toolkit::RawEvent> waitForEvents(std::optional<Clock::time_point> deadline) override
    {
        if (now() >= watchdog_) {
            ADD_FAILURE() << "watchdog: the program was still running after "
                          << std::chrono::duration<double>(watchdog_.time_since_epoch()).count() << " s";
            return {toolkit::RawEvent{toolkit::RawEvent::Kind::CloseRequest}};
        }
        if (deadline)
            deadline = std::min(*deadline, watchdog_);
        return HeadlessBackend::waitForEvents(deadline);
    }

private:
    Clock::time_point watchdog_;
};

}  // namespace testing_support
