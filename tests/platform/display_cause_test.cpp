/*
 * Checks the exact message that missing_display_cause builds from a table of DISPLAY and
 * WAYLAND_DISPLAY values.
 */
#include "platform/window/display_cause.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayCause, NamesTheDisplayThatCouldNotBeOpenedOrSaysNoneIsSet) {
    struct Case {
        const char* display;
        const char* wayland;
        const char* cause;
    };
    // An empty value counts as unset, as the second row shows. A DISPLAY with a value is blamed
    // even when WAYLAND_DISPLAY is set too; the latter is named only without it.
    const Case cases[] = {
        {nullptr, nullptr, "no display to open: DISPLAY is not set"},
        {"", "", "no display to open: DISPLAY is not set"},
        {":99", nullptr, "cannot open the display ':99' named by DISPLAY"},
        {"host:1.0", "wayland-0", "cannot open the display 'host:1.0' named by DISPLAY"},
        {nullptr, "wayland-0",
         "cannot open the Wayland display 'wayland-0' named by WAYLAND_DISPLAY, and DISPLAY is "
         "not set"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(missing_display_cause(c.display, c.wayland), c.cause)
            << (c.display ? c.display : "(unset)");
    }
}

}  // namespace
