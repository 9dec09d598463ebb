/*
 * Draws a button as a shaded body inside a dark one-pixel frame, with a two-pixel bevel and a
 * centred label. The look is first turned into a Style, and its pressed flag then reverses the
 * light and shifts the label.
 */
#include "buttons.h"

#include "font.h"

namespace {

struct Style {
    Colour body;
    Colour text;
    Colour text_shadow;
    bool pressed;
};

// Plain leaves the switch for the return at the end, which also serves any value without a case.
Style style_of(ButtonLook look) {
    switch (look) {
        case ButtonLook::lit:
            return {{226, 170, 52}, {36, 24, 6}, {250, 214, 130}, true};
        case ButtonLook::next:
            return {{64, 104, 78}, {238, 238, 226}, {20, 30, 22}, false};
        case ButtonLook::end:
            return {{128, 62, 54}, {238, 238, 226}, {36, 16, 14}, false};
        case ButtonLook::plain:
            break;
    }
    return {{84, 92, 110}, {238, 238, 226}, {22, 24, 30}, false};
}

}  // namespace

Image draw_button(const std::string& label, ButtonLook look) {
    const Style style = style_of(look);
    Image image = make_image(button_width, button_height, Colour{12, 12, 14});
    for (int y = 1; y < button_height - 1; ++y) {
        // Light from above; a pressed button is lit from below instead.
        const double t = static_cast<double>(y) / button_height;
        // Raised bodies go from about 1.12 down to 0.88, pressed ones from 0.88 up to 1.08.
        const double factor = style.pressed ? 0.88 + 0.2 * t : 1.12 - 0.24 * t;
        fill_rect(image, 1, y, button_width - 2, 1, shade(style.body, factor));
    }
    const Colour light = shade(style.body, 1.45);
    const Colour dark = shade(style.body, 0.5);
    const Colour top_left = style.pressed ? dark : light;
    const Colour bottom_right = style.pressed ? light : dark;
    // Two nested rings. The bottom and right sides are drawn last, so they own the shared
    // top-right and bottom-left corner pixels.
    for (int t = 1; t <= 2; ++t) {
        fill_rect(image, t, t, button_width - 2 * t, 1, top_left);
        fill_rect(image, t, t, 1, button_height - 2 * t, top_left);
        fill_rect(image, t, button_height - 1 - t, button_width - 2 * t, 1, bottom_right);
        fill_rect(image, button_width - 1 - t, t, 1, button_height - 2 * t, bottom_right);
    }
    // The width must be measured as bold because the label is drawn bold. A pressed label moves
    // one pixel right and down, as if pushed in.
    const int x = (button_width - text_width(label, true)) / 2 + (style.pressed ? 1 : 0);
    const int y = (button_height - capital_height) / 2 + (style.pressed ? 1 : 0);
    draw_label(image, x + 1, y + 1, label, style.text_shadow, true);
    draw_label(image, x, y, label, style.text, true);
    return image;
}
