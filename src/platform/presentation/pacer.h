#pragma once
// Keeps a display's pace where the display does not: each frame is due one period after the
// one before, whatever the frame cost or the sleep overshot, so that errors do not add up.
// After a stall of more than a frame the pace starts afresh instead of racing to catch up.
#include <chrono>
#include <functional>

struct PaceClock {
    std::function<std::chrono::nanoseconds()> now;
    std::function<void(std::chrono::nanoseconds)> sleep_until;
};

// steady_clock and std::this_thread::sleep_until.
PaceClock steady_pace_clock();

class Pacer {
  public:
    explicit Pacer(std::chrono::nanoseconds period, PaceClock clock = steady_pace_clock());
    // Returns when the next frame is due; the first call returns at once.
    void wait();

  private:
    std::chrono::nanoseconds period_;
    PaceClock clock_;
    std::chrono::nanoseconds due_{};
    bool started_ = false;
};

constexpr std::chrono::nanoseconds display_period{1000000000 / 60};
