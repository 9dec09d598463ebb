#include "panel.h"

#include <string>

#include "font.h"

namespace {

// Panel coordinates: the panel's top edge is screen y 674.
constexpr int slot_top = 1;         // slots at screen y 675
constexpr int left_strip_x = 1;     // slot l at 1 + 54 (l - 1)
constexpr int right_strip_x = 591;  // slot l at 591 + 54 (l - 1)
constexpr int text_left = 435;      // white text from screen x 435 ...
constexpr int text_right = 590;     // ... to the right strip
constexpr int prompt_left = 604;    // the prompt line starts at screen (620, 744)
constexpr int button_row_top = 60;  // buttons at screen y 736 .. 766

const Colour face{46, 50, 60};
const Colour face_light{74, 80, 94};
const Colour face_dark{24, 26, 32};
const Colour well{22, 24, 30};

void bevel(Image& image, int x, int y, int w, int h, Colour top_left, Colour bottom_right) {
    fill_rect(image, x, y, w, 1, top_left);
    fill_rect(image, x, y, 1, h, top_left);
    fill_rect(image, x, y + h - 1, w, 1, bottom_right);
    fill_rect(image, x + w - 1, y, 1, h, bottom_right);
}

void draw_slot(Image& image, int x, int layer) {
    // A recessed well; the counter (50 x 50) sits 2 pixels in from the slot's corner.
    fill_rect(image, x + 1, slot_top + 1, slot_size - 2, slot_size - 2, well);
    bevel(image, x + 1, slot_top + 1, slot_size - 2, slot_size - 2, face_dark, face_light);
    const std::string number = std::to_string(layer);
    draw_label(image, x + (slot_size - text_width(number, false)) / 2, slot_top + 23, number,
               Colour{62, 68, 82}, false);
}

void draw_dark_field(Image& image, int x, int y, int w, int h) {
    // Its light edge stays dim: white text may reach it.
    fill_rect(image, x, y, w, h, Colour{14, 16, 20});
    bevel(image, x, y, w, h, face_dark, Colour{54, 58, 68});
}

}  // namespace

Image draw_panel() {
    Image image = make_image(panel_width, panel_height, face);
    for (int y = 0; y < panel_height; ++y) {
        // A faint fall of light from the top.
        fill_rect(image, 0, y, panel_width, 1, shade(face, 1.0 - y * 0.0025));
    }
    fill_rect(image, 0, 0, panel_width, 1, Colour{120, 126, 140});
    fill_rect(image, 0, panel_height - 1, panel_width, 1, face_dark);
    for (int layer = 1; layer <= 8; ++layer) {
        draw_slot(image, left_strip_x + slot_size * (layer - 1), layer);
        draw_slot(image, right_strip_x + slot_size * (layer - 1), layer);
    }
    draw_dark_field(image, text_left - 2, 4, text_right - text_left + 3, panel_height - 5);
    draw_dark_field(image, prompt_left, button_row_top, panel_width - prompt_left - 4,
                    panel_height - button_row_top - 2);
    // The button row's tray.
    fill_rect(image, 1, button_row_top, 325, 34, face_dark);
    return image;
}

Image draw_lit_slot() {
    Image image = make_image(slot_size, slot_size);
    const Colour bright{255, 222, 70};
    const Colour rim{150, 110, 20};
    for (int i = 0; i < slot_size; ++i) {
        for (int t = 0; t < 2; ++t) {
            const Colour c = t == 0 ? rim : bright;
            set_pixel(image, i, t, c);
            set_pixel(image, i, slot_size - 1 - t, c);
            set_pixel(image, t, i, c);
            set_pixel(image, slot_size - 1 - t, i, c);
        }
    }
    return image;
}
