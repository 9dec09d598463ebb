#pragma once
// Why no display could be opened, in words for the one-line message: from the values of
// DISPLAY and WAYLAND_DISPLAY (nullptr where unset).
#include <string>

std::string missing_display_cause(const char* display, const char* wayland_display);
