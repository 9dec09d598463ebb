/*
 * Sleeps towards absolute due times on a single clock, so the time a frame takes comes out of the
 * sleep.
 */
#include "platform/presentation/pacer.h"

#include <thread>

PaceClock steady_pace_clock() {
    using Clock = std::chrono::steady_clock;
    return {
        [] {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(
                Clock::now().time_since_epoch());
        },
        [](std::chrono::nanoseconds when) {
            std::this_thread::sleep_until(
                Clock::time_point(std::chrono::duration_cast<Clock::duration>(when)));
        },
    };
}

Pacer::Pacer(std::chrono::nanoseconds period, PaceClock clock)
    : period_(period), clock_(std::move(clock)) {}

void Pacer::wait() {
    const std::chrono::nanoseconds now = clock_.now();
    // With a period of 16 and a frame due at 100, a call at 110 returns at once and makes 116 due;
    // one at 117 starts afresh with 133.
    if (!started_ || now > due_ + period_) {
        started_ = true;
        due_ = now + period_;
        return;
    }
    if (now < due_) {
        clock_.sleep_until(due_);
    }
    due_ += period_;
}
