/*
 * Turns a unit's picture code into a finished counter picture. The code is first split into a look
 * (side, kind, moved, routed), and the look alone then fixes where the body lies in the square.
 * The body is painted in a small image of its own, with coordinates from its own corner, and
 * pasted into place. A leader's standard is painted in coordinates of the whole square and pasted
 * afterwards. Nothing is kept between calls, so equal codes give equal pictures.
 */
#include "units.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "emblems.h"
#include "shapes.h"
#include "state/unit_codes.h"

namespace {

const Colour ink{28, 28, 36};
const Colour gold{226, 178, 46};

Colour side_colour(const CounterLook& look) {
    return look.computer ? Colour{172, 48, 40} : Colour{48, 84, 158};
}

// The player's counters have rounded corners, the computer's cut ones, so the sides differ
// in shape as well as in colour.
bool on_counter(const CounterLook& look, int width, int height, double x, double y) {
    // The bounds lie half a pixel beyond the first and last whole coordinates: a width of 36 spans
    // -0.5 to 35.5.
    const double left = -0.5, top = -0.5, right = width - 0.5, bottom = height - 0.5;
    if (x < left || y < top || x > right || y > bottom) {
        return false;
    }
    const double corner = look.routed ? 4.5 : 5.5;
    if (look.computer) {
        // Each corner is cut along a diagonal, where the distances from its two edges add up to
        // cut. Standing, cut is 6.5: (1, 1) gives 1.5 + 1.5 = 3 and is outside, (3, 3) gives 7 and
        // is inside.
        const double cut = corner + 1.0;
        return (x - left) + (y - top) >= cut && (right - x) + (y - top) >= cut &&
               (x - left) + (bottom - y) >= cut && (right - x) + (bottom - y) >= cut;
    }
    // The nearest point of the rectangle left after taking corner off every side. Beside a
    // straight edge only one coordinate differs, so the radius test rounds just the corners. Both
    // sides must be at least twice corner, or clamp gets its limits reversed.
    const double cx = std::clamp(x, left + corner, right - corner);
    const double cy = std::clamp(y, top + corner, bottom - corner);
    return std::hypot(x - cx, y - cy) <= corner;
}

Image paint_body(const CounterLook& look, const CounterPlace& place) {
    const int w = place.width, h = place.height;
    Image image = make_image(w, h);
    const Colour body = side_colour(look);
    auto inset = [&](double by) {
        return [&look, w, h, by](double x, double y) {
            // Stretches the sample point instead of shrinking the shape: with w 36 and by 2.5, x
            // from 2.5 to 33.5 maps to 0 to 36. The number by is captured by value because the
            // returned lambda outlives the call to inset.
            return on_counter(look, w, h, (x - by) * w / (w - 2 * by), (y - by) * h / (h - 2 * by));
        };
    };
    // Each layer covers the middle of the one before, so just a thin ring of each stays visible;
    // the order must run from the outside in.
    fill_region(image, 0, 0, w - 1, h - 1, inset(0), shade(body, 0.35));
    fill_region(image, 0, 0, w - 1, h - 1, inset(1.5), shade(body, 1.25));
    fill_region(image, 0, 0, w - 1, h - 1, inset(2.5), body);
    if (look.kind <= 2) {
        // Leaders wear a gold trim.
        fill_region(image, 0, 0, w - 1, h - 1, inset(3.5), gold);
        fill_region(image, 0, 0, w - 1, h - 1, inset(4.8), body);
    }
    return image;
}

// A yellow arrow from x0 to its point at x1, which may lie left of x0.
void paint_moved_arrow(Image& image, double x0, double x1, double mid, double half) {
    // The signed length makes one formula serve both directions: 7 to 29 puts the neck at 20.64,
    // 29 to 7 at 15.36.
    const double neck = x0 + (x1 - x0) * 0.62;
    const std::vector<Point> arrow = {
        {x0, mid - half * 0.5}, {neck, mid - half * 0.5}, {neck, mid - half},    {x1, mid},
        {neck, mid + half},     {neck, mid + half * 0.5}, {x0, mid + half * 0.5}};
    std::vector<Point> rim;
    for (const Point& p : arrow) {
        const double cx = (x0 + x1) / 2;
        // Scaling about the centre moves both ends out by 1.2 pixels whatever the length, and the
        // head's corners by 2.4. The two ends must differ, or this divides by zero.
        rim.push_back({(p.x - cx) * (1 + 2.4 / std::abs(x1 - x0)) + cx,
                       (p.y - mid) * (1 + 2.4 / half) + mid});
    }
    fill_polygon(image, rim, ink);
    fill_polygon(image, arrow, Colour{255, 214, 60});
}

void pale(Image& image) {
    for (Colour& c : image.pixels) {
        // Clear pixels are passed over, so the surroundings of the counter take no colour.
        if (c.a != 0) {
            c = mix(c, Colour{214, 210, 198}, 0.5);
        }
    }
}

Image draw_body(const CounterLook& look, const CounterPlace& place) {
    Image image = paint_body(look, place);
    const double w = place.width, h = place.height;
    if (!look.routed) {
        // The box high when an arrow goes under it, in the middle otherwise.
        const double scale = 22.0 / emblem_width;
        // The box is 22 x 15.125 pixels here. From 6 it ends near 21.1, just above the arrow,
        // whose rim starts at 40 - 11.5 - 6.9 = 21.6.
        const double box_top = look.moved ? 6 : (h - emblem_height * scale) / 2;
        paint_emblem(image, {6, box_top, scale}, look.kind);
        if (look.moved) {
            const bool left = look.computer;  // each side's arrow points at the enemy
            paint_moved_arrow(image, left ? w - 7 : 7, left ? 7 : w - 7, h - 11.5, 4.5);
        }
        return image;
    }
    // Knocked flat, faded and struck through; beside the box the arrow of a moved unit.
    const double scale = 18.0 / emblem_width;
    const double box_top = (h - emblem_height * scale) / 2;
    // The box is 18 wide, so w - 24 leaves the computer the same 6 pixel margin on the right that
    // the player has on the left.
    const double box_left = look.moved ? (look.computer ? w - 24 : 6) : (w - 18) / 2;
    paint_emblem(image, {box_left, box_top, scale}, look.kind);
    if (look.moved) {
        const bool left = look.computer;
        const double x0 = left ? box_left - 2.5 : box_left + 18 + 2.5;
        const double x1 = left ? 4.5 : w - 4.5;
        paint_moved_arrow(image, x0, x1, h / 2, 4.0);
    }
    // Fading comes after the emblem and arrow but before the stroke, which so keeps its full dark
    // colour.
    pale(image);
    draw_stroke(image, {4.0, h - 4.0}, {w - 4.0, 4.0}, 2.6, Colour{60, 40, 36});
    return image;
}

// A leader's standard: a pole beside the counter on the side facing the enemy, its flag
// flying outwards, where no counter of the leader's own side ever lies.
void paint_standard(Image& image, const CounterLook& look, const CounterPlace& place) {
    const bool right = !look.computer;
    const double pole = right ? place.left + place.width + 1.5 : place.left - 2.5;
    // The limit keeps the pole's top in the picture: a fresh standing leader gives 9 - 9 = 0 and a
    // moved one -9, and both become 1.
    const double top = std::max(1.0, place.top - (look.routed ? 8.0 : 9.0));
    const double bottom = place.top + place.height - 1.5;
    const double fly = right ? counter_size - 0.5 : -0.5;
    const double flag_top = top + 1.5;
    const double flag_height = look.routed ? 11.0 : 14.0;
    const double notch = right ? fly - 3.5 : fly + 3.5;
    const double hoist = right ? pole + 1.0 : pole - 1.0;
    // The flag, or grown by a pixel at the top, the bottom and the fly for its gold edge.
    auto flag = [&](double grow) {
        const double out = right ? grow : -grow;
        const double bottom_edge = flag_top + flag_height + grow;
        return std::vector<Point>{{hoist, flag_top - grow},
                                  {fly + out, flag_top - grow},
                                  {notch + out, flag_top + flag_height / 2},
                                  {fly + out, bottom_edge},
                                  {hoist, bottom_edge}};
    };
    const Colour wood{92, 62, 34};
    fill_polygon(image, flag(1.0), gold);
    fill_polygon(image, flag(0.0), side_colour(look));
    // Centred between the hoist and the notch, not the fly, so the star stays on the uncut part of
    // the flag.
    const double star_x = (hoist + notch) / 2;
    fill_star(image, star_x, flag_top + flag_height / 2, look.routed ? 3.0 : 3.8, gold);
    draw_stroke(image, {pole, top + 1.0}, {pole, bottom}, 2.0, shade(wood, 0.7));
    draw_stroke(image, {pole, top + 1.0}, {pole, bottom}, 1.0, wood);
    fill_disc(image, pole, top, 1.6, gold);
}

}  // namespace

CounterLook look_of_code(int code) {
    CounterLook look;
    look.computer = code > side_offset;
    // Side, routed and moved are taken off in that order, each test relying on the remainder of
    // the last. Code 183 becomes 83, then 33 as routed, then 13 as moved, and so ends as kind 1.
    int own = look.computer ? code - side_offset : code;
    look.routed = own >= routed_lo;
    if (look.routed) {
        own -= routed_band;
    }
    look.moved = own >= moved_lo;
    if (look.moved) {
        own -= moved_band;
    }
    look.kind = own <= unit_kinds ? own : 1;  // 13..15 wear code 1's picture
    return look;
}

CounterPlace place_of(const CounterLook& look) {
    CounterPlace place;
    place.width = counter_width;
    place.left = look.computer ? counter_size - counter_width : 0;
    if (look.routed) {
        place.height = routed_height;
        place.top = look.moved ? routed_moved_top : routed_top;
    } else {
        // Fresh counters end at the same height, 9 + 40 = 25 + 24 = 49, and moved ones 9 pixels
        // higher, at 40, so a change to one constant needs its partner changed too.
        place.height = standing_height;
        place.top = look.moved ? moved_top : standing_top;
    }
    return place;
}

Image draw_counter(const CounterLook& look) {
    Image image = make_image(counter_size, counter_size);
    const CounterPlace place = place_of(look);
    paste(image, draw_body(look, place), place.left, place.top);
    if (look.kind <= 2) {
        // The standard gets its own image so that it can be faded alone; draw_body has already
        // faded a routed body, and fading the joined picture would do that twice.
        Image standard = make_image(counter_size, counter_size);
        paint_standard(standard, look, place);
        if (look.routed) {
            pale(standard);
        }
        paste(image, standard, 0, 0);
    }
    return image;
}
