/*
 * Drives a Pacer through frames and checks when it sleeps and until when. Three tests give it a
 * FakeClock, whose time they move by hand and which records each deadline the pacer asks for. The
 * last one runs on the real clock and checks the total time.
 */
#include "platform/presentation/pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using std::chrono::nanoseconds;
constexpr nanoseconds period{1000};

// A clock that moves only when the game spends time or the pacer sleeps; a sleep may
// overshoot its deadline, as a real one does.
struct FakeClock {
    nanoseconds now{5000};
    nanoseconds overshoot{0};
    std::vector<nanoseconds> wakes;

    // Both functions hold a pointer to this FakeClock, so it must stay in place and outlive the
    // pacer that uses them.
    PaceClock clock() {
        return {[this] { return now; },
                [this](nanoseconds until) {
                    wakes.push_back(until);
                    // A deadline already past must not turn the clock back.
                    now = std::max(now, until + overshoot);
                }};
    }
};

TEST(Pacer, FramesAreDueOnePeriodAfterThePreviousDueTimeWhateverTheSleepsOvershoot) {
    FakeClock fake;
    fake.overshoot = nanoseconds(300);
    Pacer pacer(period, fake.clock());
    pacer.wait();
    EXPECT_TRUE(fake.wakes.empty()) << "the first frame does not wait";
    for (int frame = 0; frame < 5; ++frame) {
        fake.now += nanoseconds(200);  // the frame's own work
        pacer.wait();
    }
    ASSERT_EQ(fake.wakes.size(), 5u);
    for (std::size_t i = 0; i < fake.wakes.size(); ++i) {
        // Deadlines count from the first wait at 5000: 6000, 7000 and so on. The first sleep ends
        // at 6300 and work takes the clock to 6500, yet the next deadline is 7000, not 7300.
        EXPECT_EQ(fake.wakes[i], nanoseconds(5000) + period * static_cast<int>(i + 1));
    }
}

TEST(Pacer, AFrameLateByLessThanAPeriodDoesNotWaitAndThePaceCatchesUp) {
    FakeClock fake;
    Pacer pacer(period, fake.clock());
    pacer.wait();                  // due next at 6000
    fake.now = nanoseconds(6500);  // half a frame late
    pacer.wait();
    EXPECT_TRUE(fake.wakes.empty());
    // The late frame was due at 6000, so the next one stays due at 7000; at 6600 the pacer has 400
    // left to sleep.
    fake.now += nanoseconds(100);
    pacer.wait();
    ASSERT_EQ(fake.wakes.size(), 1u);
    EXPECT_EQ(fake.wakes[0], nanoseconds(7000)) << "still on the old beat";
}

TEST(Pacer, AStallOfMoreThanAFrameStartsAfreshInsteadOfRacing) {
    FakeClock fake;
    Pacer pacer(period, fake.clock());
    pacer.wait();
    fake.now = nanoseconds(50000);  // a long stall: 44 frames missed
    pacer.wait();
    EXPECT_TRUE(fake.wakes.empty());
    // The stalled frame becomes the new start at 50000, so these waits end at 51000, 52000 and
    // 53000.
    for (int frame = 0; frame < 3; ++frame) {
        pacer.wait();
    }
    ASSERT_EQ(fake.wakes.size(), 3u);
    EXPECT_EQ(fake.wakes[0], nanoseconds(51000));
    EXPECT_EQ(fake.wakes[2], nanoseconds(53000)) << "one frame a period, no burst";
}

TEST(Pacer, KeepsSixtyFramesASecondOnTheRealClock) {
    Pacer pacer(display_period);
    const auto started = std::chrono::steady_clock::now();
    // Thirteen waits span twelve periods, as the first returns at once. The upper bound is loose
    // because a real sleep can overrun.
    for (int frame = 0; frame <= 12; ++frame) {
        pacer.wait();
    }
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_GE(took, display_period * 12);
    EXPECT_LT(took, std::chrono::seconds(2));
}

}  // namespace
