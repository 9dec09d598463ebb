#include "units.h"

#include <algorithm>
#include <cmath>

#include "shapes.h"

namespace {

constexpr double size = counter_size;
const Colour ink{28, 28, 36};
const Colour paper{238, 232, 214};
const Colour gold{226, 178, 46};

// The player's counters have rounded corners, the computer's cut ones, so the sides differ
// in shape as well as in colour.
bool on_counter(const CounterLook& look, double x, double y) {
    if (x < -0.5 || y < -0.5 || x > size - 0.5 || y > size - 0.5) {
        return false;
    }
    const double lo = -0.5, hi = size - 0.5;
    if (look.computer) {
        const double cut = 6.5;
        return (x - lo) + (y - lo) >= cut && (hi - x) + (y - lo) >= cut &&
               (x - lo) + (hi - y) >= cut && (hi - x) + (hi - y) >= cut;
    }
    const double r = 5.0;
    const double cx = std::clamp(x, lo + r, hi - r);
    const double cy = std::clamp(y, lo + r, hi - r);
    return std::hypot(x - cx, y - cy) <= r;
}

void paint_body(Image& image, const CounterLook& look) {
    const Colour body = look.computer ? Colour{172, 48, 40} : Colour{48, 84, 158};
    const Colour outline = shade(body, 0.35);
    fill_region(
        image, 0, 0, counter_size - 1, counter_size - 1,
        [&](double x, double y) { return on_counter(look, x, y); }, outline);
    auto inset = [&](double by) {
        return [&look, by](double x, double y) {
            return on_counter(look, (x - by) * size / (size - 2 * by),
                              (y - by) * size / (size - 2 * by));
        };
    };
    fill_region(image, 0, 0, counter_size - 1, counter_size - 1, inset(1.5), shade(body, 1.25));
    fill_region(image, 0, 0, counter_size - 1, counter_size - 1, inset(2.5), body);
    if (look.kind <= 2) {
        // Leaders wear a gold trim.
        fill_region(image, 0, 0, counter_size - 1, counter_size - 1, inset(3.5), gold);
        fill_region(image, 0, 0, counter_size - 1, counter_size - 1, inset(5.0), body);
    }
}

void paint_box(Image& image, double x0, double y0, double x1, double y1, Colour fill) {
    fill_polygon(image, {{x0 - 1, y0 - 1}, {x1 + 1, y0 - 1}, {x1 + 1, y1 + 1}, {x0 - 1, y1 + 1}},
                 ink);
    fill_polygon(image, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, fill);
}

// The emblem box: 32 x 22, over the middle of the counter's upper part.
constexpr double box_left = 9, box_top = 8, box_right = 41, box_bottom = 30;

void paint_line_infantry(Image& image) {
    paint_box(image, box_left, box_top, box_right, box_bottom, paper);
    draw_stroke(image, {box_left, box_top}, {box_right, box_bottom}, 2.0, ink);
    draw_stroke(image, {box_left, box_bottom}, {box_right, box_top}, 2.0, ink);
}

void paint_light_infantry(Image& image) {
    paint_box(image, box_left, box_top, box_right, box_bottom, paper);
    // A hunting horn: the coil, the bell to the right, the mouthpiece to the left.
    fill_ring(image, 21, 19, 3.2, 6.2, ink);
    fill_polygon(image, {{25, 21.5}, {33, 15}, {37, 12.5}, {37, 25.5}, {33, 23}, {26, 24.5}}, ink);
    draw_stroke(image, {15.5, 15.5}, {12, 13.5}, 2.0, ink);
    draw_stroke(image, {21, 25}, {21, 28}, 1.4, ink);  // the cord
}

void paint_grenadiers(Image& image) {
    paint_box(image, box_left, box_top, box_right, box_bottom, paper);
    // A grenade: a ball, its fuse and a flame.
    fill_disc(image, 25, 22.5, 6.3, ink);
    fill_disc(image, 23.2, 20.7, 1.6, Colour{110, 110, 120});
    fill_polygon(image, {{23, 14}, {27, 14}, {27, 17}, {23, 17}}, ink);
    fill_polygon(image, {{25, 8.5}, {28.5, 12}, {27, 14}, {23, 14}, {21.5, 12}},
                 Colour{220, 96, 28});
    fill_polygon(image, {{25, 10.5}, {26.6, 12.5}, {25.8, 14}, {24.2, 14}, {23.4, 12.5}},
                 Colour{252, 206, 70});
}

void paint_outlined_star(Image& image, double cx, double cy, double r) {
    fill_star(image, cx, cy + 0.4, r + 1.6, ink);
    fill_star(image, cx, cy, r, gold);
}

void paint_leader(Image& image, int kind) {
    paint_box(image, box_left, box_top, box_right, box_bottom, paper);
    if (kind == 1) {
        paint_outlined_star(image, 25, 19.8, 9.0);
    } else {
        paint_outlined_star(image, 17.5, 19.8, 6.6);
        paint_outlined_star(image, 32.5, 19.8, 6.6);
    }
}

void pale(Image& image) {
    for (Colour& c : image.pixels) {
        if (c.a != 0) {
            c = mix(c, Colour{214, 210, 198}, 0.5);
        }
    }
}

void paint_strike(Image& image) {
    draw_stroke(image, {6, 44}, {44, 6}, 5.0, Colour{60, 40, 36});
}

void paint_moved_arrow(Image& image) {
    const std::vector<Point> arrow = {{12, 36}, {29, 36}, {29, 33}, {38, 38.5},
                                      {29, 44}, {29, 41}, {12, 41}};
    std::vector<Point> rim;
    for (const Point& p : arrow) {
        rim.push_back({(p.x - 25) * 1.12 + 25, (p.y - 38.5) * 1.45 + 38.5});
    }
    fill_polygon(image, rim, ink);
    fill_polygon(image, arrow, Colour{255, 214, 60});
}

}  // namespace

std::vector<int> codes_with_pictures() {
    std::vector<int> codes;
    for (int side : {0, 100}) {
        for (int first : {1, 21, 51, 71}) {
            for (int i = 0; i < 5; ++i) {
                codes.push_back(side + first + i);
            }
        }
        for (int first : {63, 83}) {
            for (int i = 0; i < 3; ++i) {
                codes.push_back(side + first + i);
            }
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

CounterLook look_of_code(int code) {
    CounterLook look;
    look.computer = code > 100;
    int own = look.computer ? code - 100 : code;
    look.routed = own >= 51;
    if (look.routed) {
        own -= 50;
    }
    look.moved = own >= 21;
    if (look.moved) {
        own -= 20;
    }
    look.kind = own <= 5 ? own : 1;  // 13..15 wear code 1's picture
    return look;
}

Image draw_counter(const CounterLook& look) {
    Image image = make_image(counter_size, counter_size);
    paint_body(image, look);
    switch (look.kind) {
        case 1:
        case 2:
            paint_leader(image, look.kind);
            break;
        case 4:
            paint_light_infantry(image);
            break;
        case 5:
            paint_grenadiers(image);
            break;
        default:
            paint_line_infantry(image);
            break;
    }
    if (look.routed) {
        pale(image);
        paint_strike(image);
    }
    if (look.moved) {
        paint_moved_arrow(image);
    }
    return image;
}
