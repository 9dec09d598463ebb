#include "platform/presentation/present_stats.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr auto bin = std::chrono::milliseconds(100);

struct Stats {
    bool on = false;
    bool flipped = false;
    std::chrono::steady_clock::time_point first{};
    long long first_unix_ns = 0;
    std::vector<long> bins;
    long flips = 0;
    long uploads = 0;
    long repaints = 0;
};

Stats stats;

}  // namespace

void present_stats_start() {
    stats = Stats{};
    stats.on = std::getenv("VARNHOLT_PRESENT_STATS") != nullptr;
}

void present_stats_flip() {
    if (!stats.on) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!stats.flipped) {
        stats.flipped = true;
        stats.first = now;
        stats.first_unix_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    }
    const auto index = static_cast<std::size_t>((now - stats.first) / bin);
    if (index >= stats.bins.size()) {
        stats.bins.resize(index + 1, 0);
    }
    ++stats.bins[index];
    ++stats.flips;
}

void present_stats_upload() {
    ++stats.uploads;
}

void present_stats_repaint() {
    ++stats.repaints;
}

void present_stats_report() {
    if (!stats.on) {
        return;
    }
    if (stats.flipped) {
        std::fprintf(stderr, "present stats: first %lld bin_ms %lld bins", stats.first_unix_ns,
                     static_cast<long long>(bin.count()));
        for (long count : stats.bins) {
            std::fprintf(stderr, " %ld", count);
        }
        std::fprintf(stderr, "\n");
    }
    std::fprintf(stderr, "present counts: flips %ld uploads %ld repaints %ld\n", stats.flips,
                 stats.uploads, stats.repaints);
    std::fflush(stderr);
    stats.on = false;
}
