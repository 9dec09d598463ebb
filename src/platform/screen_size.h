#pragma once
// The screen the game draws, in pixels: the frame's size, the window's logical size and the
// extent of the layout. Constants only, so that the layout and the picture generator can
// read it without the platform.
constexpr int screen_width = 1024;
constexpr int screen_height = 768;
