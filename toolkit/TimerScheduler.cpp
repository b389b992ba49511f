/*
 * Keeps one deadline per enabled timer and fires the ones that are due. Each deadline advances by
 * whole periods from its old value, not from the moment it fired. Timers that are disabled or have
 * a non-positive interval are never entered.
 */
#include "toolkit/TimerScheduler.h"

#include <algorithm>

#include "toolkit/Controls.h"

namespace toolkit {

TimerScheduler::Clock::duration TimerScheduler::periodOf(long intervalMilliseconds)
{
    return std::max<Clock::duration>(std::chrono::milliseconds(intervalMilliseconds), minimumPeriod);
}

void TimerScheduler::add(Timer& timer, Clock::time_point now)
{
    if (!timer.Enabled() || timer.Interval() <= 0)
        return;
    Clock::duration period = periodOf(timer.Interval());
    entries_.push_back({&timer, period, now + period});
}

std::optional<TimerScheduler::Clock::time_point> TimerScheduler::nextDeadline() const
{
    std::optional<Clock::time_point> next;
    for (const Entry& entry : entries_)
        if (!next || entry.deadline < *next)
            next = entry.deadline;
    return next;
}

void TimerScheduler::fireDue(Clock::time_point now)
{
    for (Entry& entry : entries_) {
        if (entry.deadline > now)
            continue;
        // A timer with a 20 ms period that is 35 ms late gives late = 1. Its deadline moves on 40
        // ms, past now, and it fires once.
        auto late = (now - entry.deadline) / entry.period;
        entry.deadline += entry.period * (late + 1);
        entry.timer->raiseTimer();
    }
}

}  // namespace toolkit
