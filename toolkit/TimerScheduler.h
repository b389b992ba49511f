#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace toolkit {

class Timer;

// Paces the enabled timers of a form. A repeating timer is scheduled from
// its last deadline, never from when it happened to fire, and ticks that
// were missed are skipped rather than fired in a burst. The loop that owns
// it sleeps until nextDeadline(); nothing here polls.
class TimerScheduler {
public:
    using Clock = std::chrono::steady_clock;

    // The platform timer's resolution: an interval below it, such as 1 ms,
    // means "as often as the platform allows", 64 ticks a second.
    static constexpr Clock::duration minimumPeriod = std::chrono::microseconds(15625);

    void add(Timer& timer, Clock::time_point now);

    std::optional<Clock::time_point> nextDeadline() const;

    // Raises every timer whose deadline has come, once each.
    void fireDue(Clock::time_point now);

    static Clock::duration periodOf(long intervalMilliseconds);

private:
    struct Entry {
        Timer* timer;
        Clock::duration period;
        Clock::time_point deadline;
    };
    std::vector<Entry> entries_;
};

}  // namespace toolkit
