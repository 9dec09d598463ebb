#include "panel.h"

#include <string>

#include "font.h"
#include "state/board.h"

namespace {

// Panel coordinates: the panel's top edge is screen y panel_y.
constexpr int slot_top = box_y - panel_y;
constexpr int text_left = text_block_x;                 // white text from here ...
constexpr int text_right = right_box_x - 1;             // ... to the right strip
constexpr int prompt_left = prompt_x - 16;              // a margin before the prompt line
constexpr int button_row_top = button_y - panel_y - 2;  // a margin above the buttons
// The button row's tray, a little wider than the row.
constexpr int tray_x = move_button_x - 2;
constexpr int tray_width = end_button_x + button_width + 3 - tray_x;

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
    // A recessed well; the counter sits counter_inset pixels in from the slot's corner.
    fill_rect(image, x + 1, slot_top + 1, slot_width - 2, slot_width - 2, well);
    bevel(image, x + 1, slot_top + 1, slot_width - 2, slot_width - 2, face_dark, face_light);
    const std::string number = std::to_string(layer);
    draw_label(image, x + (slot_width - text_width(number, false)) / 2, slot_top + 23, number,
               Colour{62, 68, 82}, false);
}

void draw_dark_field(Image& image, int x, int y, int w, int h) {
    // Its light edge stays dim: white text may reach it.
    fill_rect(image, x, y, w, h, Colour{14, 16, 20});
    bevel(image, x, y, w, h, face_dark, Colour{54, 58, 68});
}

}  // namespace

Image draw_panel() {
    Image image = make_image(screen_width, panel_height, face);
    for (int y = 0; y < panel_height; ++y) {
        // A faint fall of light from the top.
        fill_rect(image, 0, y, screen_width, 1, shade(face, 1.0 - y * 0.0025));
    }
    fill_rect(image, 0, 0, screen_width, 1, Colour{120, 126, 140});
    fill_rect(image, 0, panel_height - 1, screen_width, 1, face_dark);
    for (int layer = 1; layer <= stack_layers; ++layer) {
        draw_slot(image, left_box_x + slot_width * (layer - 1), layer);
        draw_slot(image, right_box_x + slot_width * (layer - 1), layer);
    }
    draw_dark_field(image, text_left - 2, 4, text_right - text_left + 3, panel_height - 5);
    draw_dark_field(image, prompt_left, button_row_top, screen_width - prompt_left - 4,
                    panel_height - button_row_top - 2);
    fill_rect(image, tray_x, button_row_top, tray_width, panel_height - button_row_top, face_dark);
    return image;
}

Image draw_lit_slot() {
    Image image = make_image(slot_width, slot_width);
    const Colour bright{255, 222, 70};
    const Colour rim{150, 110, 20};
    for (int i = 0; i < slot_width; ++i) {
        for (int t = 0; t < 2; ++t) {
            const Colour c = t == 0 ? rim : bright;
            set_pixel(image, i, t, c);
            set_pixel(image, i, slot_width - 1 - t, c);
            set_pixel(image, t, i, c);
            set_pixel(image, slot_width - 1 - t, i, c);
        }
    }
    return image;
}
