/*
 * Paints a bordered box and then one symbol chosen by kind. Positions are given in design units
 * and go through the place's at(), while radii and stroke widths are multiplied by its scale
 * separately. A new symbol has to do both, or it will drift or keep its size when the box is
 * scaled.
 */
#include "emblems.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

const Colour ink{28, 28, 36};
const Colour paper{238, 232, 214};
const Colour gold{226, 178, 46};

// Converts a polygon's corners from design units to pixels, keeping their order.
std::vector<Point> placed(const EmblemPlace& p, std::initializer_list<Point> points) {
    std::vector<Point> out;
    for (const Point& q : points) {
        out.push_back(p.at(q.x, q.y));
    }
    return out;
}

// The ink rectangle is one pixel larger on each side at any scale, so the border lies outside the
// box and takes no room from the symbol.
void paint_box(Image& image, const EmblemPlace& p) {
    const Point a = p.at(0, 0), b = p.at(emblem_width, emblem_height);
    fill_polygon(image,
                 {{a.x - 1, a.y - 1}, {b.x + 1, a.y - 1}, {b.x + 1, b.y + 1}, {a.x - 1, b.y + 1}},
                 ink);
    fill_polygon(image, {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}, paper);
}

// Strokes keep at least a pixel and a half, so that a small box stays readable.
double stroke(const EmblemPlace& p, double width) {
    // At scale 0.5 a width of 2.0 would be 1.0 and is raised to 1.5; at scale 1 it stays 2.0.
    return std::max(1.5, width * p.scale);
}

void paint_line_infantry(Image& image, const EmblemPlace& p) {
    draw_stroke(image, p.at(0, 0), p.at(emblem_width, emblem_height), stroke(p, 2.0), ink);
    draw_stroke(image, p.at(0, emblem_height), p.at(emblem_width, 0), stroke(p, 2.0), ink);
}

void paint_light_infantry(Image& image, const EmblemPlace& p) {
    // A hunting horn: the coil, the bell to the right, the mouthpiece to the left.
    const Point coil = p.at(12, 11);
    fill_ring(image, coil.x, coil.y, 3.2 * p.scale, 6.2 * p.scale, ink);
    fill_polygon(
        image, placed(p, {{16, 13.5}, {24, 7}, {28, 4.5}, {28, 17.5}, {24, 15}, {17, 16.5}}), ink);
    draw_stroke(image, p.at(6.5, 7.5), p.at(3, 5.5), stroke(p, 2.0), ink);
    draw_stroke(image, p.at(12, 17), p.at(12, 20), stroke(p, 1.4), ink);  // the cord
}

// Later shapes cover earlier ones: the shine lies on the ball, and the yellow heart of the flame
// on the orange.
void paint_grenadiers(Image& image, const EmblemPlace& p) {
    // A grenade: a ball, its fuse and a flame.
    const Point ball = p.at(16, 14.5), shine = p.at(14.2, 12.7);
    fill_disc(image, ball.x, ball.y, 6.3 * p.scale, ink);
    fill_disc(image, shine.x, shine.y, 1.6 * p.scale, Colour{110, 110, 120});
    fill_polygon(image, placed(p, {{14, 6}, {18, 6}, {18, 9}, {14, 9}}), ink);
    fill_polygon(image, placed(p, {{16, 0.5}, {19.5, 4}, {18, 6}, {14, 6}, {12.5, 4}}),
                 Colour{220, 96, 28});
    fill_polygon(image, placed(p, {{16, 2.5}, {17.6, 4.5}, {16.8, 6}, {15.2, 6}, {14.4, 4.5}}),
                 Colour{252, 206, 70});
}

// The ink star is 1.4 larger and sits 0.4 lower, so the rim is a little heavier below. Both
// amounts are in pixels and do not grow with the scale.
void paint_outlined_star(Image& image, Point centre, double r) {
    fill_star(image, centre.x, centre.y + 0.4, r + 1.4, ink);
    fill_star(image, centre.x, centre.y, r, gold);
}

// Any count other than 1 gives two stars, smaller and placed evenly about the middle at 16.
void paint_stars(Image& image, const EmblemPlace& p, int count) {
    if (count == 1) {
        paint_outlined_star(image, p.at(16, 11.8), 9.0 * p.scale);
    } else {
        paint_outlined_star(image, p.at(8.5, 11.8), 6.8 * p.scale);
        paint_outlined_star(image, p.at(23.5, 11.8), 6.8 * p.scale);
    }
}

}  // namespace

// The box must come first, since its paper fill would hide the symbol. For leaders the kind is
// also the number of stars, and a kind without a case gets the line infantry cross.
void paint_emblem(Image& image, const EmblemPlace& place, int kind) {
    paint_box(image, place);
    switch (kind) {
        case 1:
        case 2:
            paint_stars(image, place, kind);
            break;
        case 4:
            paint_light_infantry(image, place);
            break;
        case 5:
            paint_grenadiers(image, place);
            break;
        default:
            paint_line_infantry(image, place);
            break;
    }
}
