/*
 * Checks the scheduler's timing rules against a fixed clock. Intervals under 16 ms run every 15625
 * µs (1/64 s), and each next deadline lies one period after the previous deadline rather than
 * after a late firing. A long sleep gives one tick and then the next point on the grid, and
 * disabled or zero-interval timers never fire. CountedTimer counts how often its timer's handler
 * runs. Every test adds its timers at start, then drives the scheduler only through fireDue and
 * reads nextDeadline.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "toolkit/Controls.h"
#include "toolkit/TimerScheduler.h"

using toolkit::Timer;
using toolkit::TimerDescription;
using toolkit::TimerScheduler;
using namespace std::chrono_literals;

namespace {

struct CountedTimer {
    explicit CountedTimer(long interval, bool enabled = true) : timer(TimerDescription{"Timer1", interval, enabled})
    {
        // The handler captures this, so a CountedTimer has to stay where it was built.
        timer.onTimer = [this] { ++ticks; };
    }

    Timer timer;
    int ticks = 0;
};

const TimerScheduler::Clock::time_point start{};

}  // namespace

TEST(TimerScheduler, IntervalsBelowThePlatformsResolutionRunAt64Hz)
{
    struct Case {
        long interval;
        TimerScheduler::Clock::duration period;
    };
    // One second over 64 is 15625 µs; 1 and 15 ms are both raised to it, while 16 ms stays as it
    // is.
    for (Case c : {Case{1, 15625us}, Case{15, 15625us}, Case{16, 16ms}, Case{100, 100ms}})
        EXPECT_EQ(TimerScheduler::periodOf(c.interval), c.period) << c.interval;
}

TEST(TimerScheduler, TicksAreScheduledFromTheLastDeadlineNotFromWhenTheyFired)
{
    CountedTimer counted(1);
    TimerScheduler scheduler;
    scheduler.add(counted.timer, start);
    ASSERT_EQ(scheduler.nextDeadline(), start + 15625us);

    // Fired 3 ms late, the next deadline still keeps the even spacing.
    scheduler.fireDue(start + 18625us);
    EXPECT_EQ(counted.ticks, 1);
    // 15625 + 15625 µs, not 18625 + 15625 µs.
    EXPECT_EQ(scheduler.nextDeadline(), start + 31250us);

    // One second of on-time wake-ups gives 64 ticks.
    for (int i = 2; i <= 64; ++i)
        scheduler.fireDue(*scheduler.nextDeadline());
    EXPECT_EQ(counted.ticks, 64);
    EXPECT_EQ(scheduler.nextDeadline(), start + 1s + 15625us);
}

TEST(TimerScheduler, MissedTicksAreSkippedInsteadOfFiredInABurst)
{
    CountedTimer counted(1);
    TimerScheduler scheduler;
    scheduler.add(counted.timer, start);
    // Asleep for ten periods and a bit: one tick, then back on the grid.
    scheduler.fireDue(start + 160ms);
    EXPECT_EQ(counted.ticks, 1);
    // 160 ms lies between the tenth grid point (156250 µs) and the eleventh (171875 µs).
    EXPECT_EQ(scheduler.nextDeadline(), start + 11 * 15625us);
    scheduler.fireDue(start + 160ms);
    EXPECT_EQ(counted.ticks, 1);
}

TEST(TimerScheduler, NothingBeforeTheDeadlineAndNothingForDisabledTimers)
{
    CountedTimer due(1);
    CountedTimer disabled(1, false);
    CountedTimer zero(0);
    TimerScheduler scheduler;
    for (CountedTimer* counted : {&due, &disabled, &zero})
        scheduler.add(counted->timer, start);
    scheduler.fireDue(start + 15624us);
    EXPECT_EQ(due.ticks, 0);
    scheduler.fireDue(start + 15625us);
    EXPECT_EQ(due.ticks, 1);
    EXPECT_EQ(disabled.ticks, 0);
    EXPECT_EQ(zero.ticks, 0);

    TimerScheduler empty;
    empty.add(disabled.timer, start);
    EXPECT_FALSE(empty.nextDeadline());
}
