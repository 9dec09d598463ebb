/*
 * Counts flips, uploads and repaints in one file-wide record, which a start clears and a report
 * prints once.
 */
#include "platform/presentation/present_stats.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Stats {
    bool on = false;
    long flips = 0;
    long uploads = 0;
    long repaints = 0;
};

Stats stats;

}  // namespace

void present_stats_start() {
    stats = Stats{};
    // Even an empty value turns the report on; the counters run either way.
    stats.on = std::getenv("VARNHOLT_PRESENT_STATS") != nullptr;
}

void present_stats_flip() {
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
    std::fprintf(stderr, "present counts: flips %ld uploads %ld repaints %ld\n", stats.flips,
                 stats.uploads, stats.repaints);
    std::fflush(stderr);
    // A second report prints nothing until another start.
    stats.on = false;
}
