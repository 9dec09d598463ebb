#pragma once
// The six buttons of the panel, each button_width x button_height, with their labels.
#include <string>

#include "image.h"
#include "state/layout.h"

enum class ButtonLook { plain, lit, next, end };

Image draw_button(const std::string& label, ButtonLook look);
