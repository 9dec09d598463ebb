/*
 * Words the failure from the first variable that is set, so a set DISPLAY hides whatever
 * WAYLAND_DISPLAY holds.
 */
#include "platform/window/display_cause.h"

namespace {

// Empty counts as unset, like nullptr: an empty DISPLAY with WAYLAND_DISPLAY "wayland-0" gets the
// Wayland message.
bool is_set(const char* value) {
    return value != nullptr && value[0] != '\0';
}

}  // namespace

std::string missing_display_cause(const char* display, const char* wayland_display) {
    if (is_set(display)) {
        return std::string("cannot open the display '") + display + "' named by DISPLAY";
    }
    if (is_set(wayland_display)) {
        return std::string("cannot open the Wayland display '") + wayland_display +
               "' named by WAYLAND_DISPLAY, and DISPLAY is not set";
    }
    return "no display to open: DISPLAY is not set";
}
