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
    entries_.push_back({[&timer] { timer.raiseTimer(); }, period, now + period});
}

void TimerScheduler::addSingleShot(Clock::time_point deadline, std::function<void()> action)
{
    entries_.push_back({std::move(action), Clock::duration::zero(), deadline});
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
    // Handlers may add timers, so entries are reached by position, and a
    // single shot leaves before it runs.
    for (std::size_t i = 0; i < entries_.size();) {
        Entry& entry = entries_[i];
        if (entry.deadline > now) {
            ++i;
            continue;
        }
        if (entry.period == Clock::duration::zero()) {
            std::function<void()> fire = std::move(entry.fire);
            entries_.erase(entries_.begin() + static_cast<long>(i));
            fire();
            continue;
        }
        auto late = (now - entry.deadline) / entry.period;
        entry.deadline += entry.period * (late + 1);
        // The handler may add entries, which would move this one.
        std::function<void()> fire = entry.fire;
        ++i;
        fire();
    }
}

}  // namespace toolkit
