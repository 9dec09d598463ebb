/*
 * Runs judge_x_error over a table of error code, resource, watched window and earlier "gone"
 * state, and compares both parts of the verdict. An error is swallowed when it concerns the
 * watched window or when that window is already gone. Only BadWindow or BadDrawable about the
 * watched window turns the gone state on, and once on it stays on.
 */
#include <gtest/gtest.h>

#include "platform/window/x11_window.h"

namespace {

// The X protocol's error codes; X.h itself cannot be included beside GoogleTest, whose names
// its macros (None, Bool) take.
constexpr int BadWindow = 3, BadMatch = 8, BadDrawable = 9, BadAccess = 10, BadGC = 13;
// The two ids must differ and be nonzero, since 0 as the watched window means that none is
// watched: even an error about resource 0 is then passed on.
constexpr unsigned long own = 0x400002;
constexpr unsigned long other = 0x20024f;

TEST(XErrorHandler, SwallowsErrorsAboutTheGameWindowAndPassesOnTheRest) {
    struct Case {
        const char* what;
        int code;
        unsigned long resource;
        unsigned long own_window;
        bool gone;
        bool swallow;
        bool gone_after;
    };
    const Case cases[] = {
        {"BadWindow about the game's window", BadWindow, own, own, false, true, true},
        {"BadDrawable about the game's window", BadDrawable, own, own, false, true, true},
        {"another error about the game's window", BadMatch, own, own, false, true, false},
        {"BadWindow about another window", BadWindow, other, own, false, false, false},
        {"BadDrawable about another window", BadDrawable, other, own, false, false, false},
        {"another error about another resource", BadAccess, other, own, false, false, false},
        {"BadWindow about no window while none is watched", BadWindow, 0, 0, false, false, false},
        {"BadWindow while none is watched", BadWindow, other, 0, false, false, false},
        // Once the window is gone, SDL's requests about what hung on it fail too.
        {"BadGC once the window is gone", BadGC, own + 3, own, true, true, true},
        {"BadWindow about another window once gone", BadWindow, other, own, true, true, true},
    };
    for (const Case& c : cases) {
        const XErrorVerdict verdict = judge_x_error(c.code, c.resource, c.own_window, c.gone);
        EXPECT_EQ(verdict.swallow, c.swallow) << c.what;
        EXPECT_EQ(verdict.window_gone, c.gone_after) << c.what;
    }
}

}  // namespace
