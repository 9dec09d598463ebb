/*
 * Builds the battlefield picture in layers, each step painting over the last: ground and hedges,
 * stream, lane, road, bridge, woods, farms. The shapes come from the constant tables below, and
 * the paint functions share no state beyond the image they are handed. Texture comes from noise at
 * the pixel's coordinates, while scattered shrubs, reeds and trees come from generators with fixed
 * seeds. Adding or moving a random draw therefore shifts the later draws of the same generator.
 */
#include "board.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "curves.h"
#include "noise.h"
#include "shapes.h"

namespace {

// The corners go round the outline in order, and the last one joins back to the first. At
// furrow_angle 0 the furrows run level across the picture, and furrow_spacing is the pixels from
// one to the next.
struct Field {
    std::vector<Point> corners;
    Colour colour;
    double furrow_angle;  // degrees
    double furrow_spacing;
};

// An upright ellipse, its radii in pixels, that paint_woods fills with trees and gives a ragged
// edge.
struct Wood {
    Point centre;
    double radius_x, radius_y;
};

// Order matters if two fields are made to overlap: paint_ground keeps the last one that holds the
// pixel.
const std::vector<Field> fields = {
    {{{40, 40}, {250, 28}, {262, 170}, {52, 190}}, {172, 158, 98}, 4, 5},
    {{{70, 215}, {230, 205}, {238, 330}, {80, 345}}, {124, 104, 76}, 92, 4},
    {{{770, 62}, {990, 72}, {985, 196}, {778, 182}}, {168, 160, 104}, -3, 5},
    {{{730, 420}, {880, 410}, {892, 560}, {742, 575}}, {126, 106, 78}, 85, 4},
    {{{892, 412}, {1012, 404}, {1016, 540}, {902, 552}}, {112, 134, 74}, 0, 9},
    {{{300, 470}, {430, 462}, {438, 600}, {310, 612}}, {170, 154, 96}, 88, 5},
};

const std::vector<Wood> woods = {
    {{650, 80}, 72, 54},  {{130, 600}, 112, 52}, {{950, 318}, 70, 40},
    {{385, 185}, 40, 28}, {{790, 650}, 80, 30},  {{20, 420}, 30, 60},
};

// The road starts at x -20 and the stream at y -20, outside the picture, so neither begins in
// view.
const std::vector<Point> road_points = {{-20, 440}, {120, 430}, {250, 396}, {380, 358}, {500, 330},
                                        {620, 300}, {760, 282}, {880, 236}, {1044, 212}};
// The lane starts on the road's third point, so moving that point means moving this one too.
const std::vector<Point> lane_points = {{250, 396}, {262, 470}, {240, 560}, {270, 700}};
const std::vector<Point> stream_points = {{560, -20}, {540, 80},  {585, 170},
                                          {540, 260}, {500, 340}, {470, 430},
                                          {505, 520}, {480, 600}, {455, 700}};

// Broad noise picks between two greens, and a second noise adds dry patches. Above 0.62 the straw
// colour fades in from nothing, so patches have no hard rim: 0.8 gives a weight of 0.54. The fine
// noise then varies the brightness from 0.95 to 1.05.
Colour grass(int x, int y) {
    const double broad = fractal_noise(x / 160.0, y / 160.0, 3, 11);
    const double fine = value_noise(x / 3.0, y / 3.0, 17);
    const Colour low{92, 114, 62};
    const Colour high{122, 136, 76};
    Colour c = mix(low, high, broad);
    const double dry = fractal_noise(x / 90.0 + 40, y / 90.0, 2, 23);
    if (dry > 0.62) {
        c = mix(c, Colour{138, 136, 86}, std::min(1.0, (dry - 0.62) * 3));
    }
    return shade(c, 0.95 + 0.1 * fine);
}

Colour field_colour(const Field& field, int x, int y) {
    const double angle = field.furrow_angle * std::numbers::pi / 180;
    // The distance measured across the furrows: y itself at 0 degrees, -x at 90. The sine below
    // completes one light and dark cycle per furrow_spacing of it.
    const double across = -x * std::sin(angle) + y * std::cos(angle);
    const double furrow = std::sin(across / field.furrow_spacing * 2 * std::numbers::pi);
    const double grain = value_noise(x / 2.5, y / 2.5, 31);
    const double patch = fractal_noise(x / 40.0, y / 40.0, 2, 37);
    // The sine spans -1 to 1 and both noises 0 to 1, so the factor stays between 0.84 and 1.10.
    return shade(field.colour, 0.9 + 0.06 * furrow + 0.06 * grain + 0.08 * patch);
}

// Sets every pixel first, then draws hedges, so that no field's ground covers a neighbour's hedge.
void paint_ground(Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Colour c = grass(x, y);
            for (const Field& field : fields) {
                if (in_polygon(field.corners, x, y)) {
                    c = field_colour(field, x, y);
                }
            }
            set_pixel(image, x, y, c);
        }
    }
    // Hedges: a dark seam round each field, a shrub here and there.
    Rng rng{7};
    for (const Field& field : fields) {
        for (size_t i = 0; i < field.corners.size(); ++i) {
            const Point a = field.corners[i];
            const Point b = field.corners[(i + 1) % field.corners.size()];
            draw_stroke(image, a, b, 1.6, Colour{70, 86, 50});
            // One try per 14 pixels of edge, about half of them skipped. The first field's top
            // edge is about 210 long, giving 15 tries; an edge under 14 gets none.
            const int shrubs = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 14);
            for (int s = 0; s < shrubs; ++s) {
                if (rng.real() < 0.5) {
                    continue;
                }
                const double t = rng.real();
                fill_disc(image, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, rng.range(2, 3.5),
                          Colour{62, 84, 46});
            }
        }
    }
}

// Works from each pixel's distance to the centre line, so bends and ends come out round. The reach
// of 12 must stay above half_width + 1.5, because farther pixels all read as 12 and would
// otherwise be painted.
void paint_path(Image& image, const std::vector<Point>& through, double half_width) {
    const std::vector<Point> path = smooth_path(through);
    const std::vector<double> distance = distance_map(image.width, image.height, path, 12);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double d = distance[static_cast<size_t>(y) * image.width + x];
            const double grain = value_noise(x / 2.0, y / 2.0, 41);
            if (d < half_width) {
                Colour c = shade(Colour{164, 146, 108}, 0.94 + 0.08 * grain);
                // Distance has no sign, so this one band makes two ruts, one on each side. For the
                // road's 4.6 it covers 1.5 to 3.1 pixels from the middle.
                if (std::abs(d - half_width * 0.5) < 0.8) {
                    c = shade(c, 0.9);  // cart ruts
                }
                set_pixel(image, x, y, c);
            } else if (d < half_width + 1.5) {
                blend_pixel(image, x, y, Colour{120, 118, 80}, 0.7);
            }
        }
    }
}

// Bands by distance from the centre line: water to 3.2, a pale edge to 4.6, then a dark bank whose
// weight falls from 0.75 to about 0.18 at 6.5, so that it fades into the ground.
void paint_stream(Image& image) {
    const std::vector<Point> path = smooth_path(stream_points);
    const std::vector<double> distance = distance_map(image.width, image.height, path, 12);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double d = distance[static_cast<size_t>(y) * image.width + x];
            // Dividing x by more than y stretches the noise sideways, which gives flat ripples.
            const double ripple = value_noise(x / 4.0, y / 1.5, 53);
            if (d < 3.2) {
                set_pixel(image, x, y, shade(Colour{70, 102, 126}, 0.95 + 0.12 * ripple));
            } else if (d < 4.6) {
                set_pixel(image, x, y, Colour{98, 126, 136});
            } else if (d < 6.5) {
                blend_pixel(image, x, y, Colour{74, 88, 56}, 0.75 - (d - 4.6) * 0.3);
            }
        }
    }
    // Reeds along the banks.
    Rng rng{19};
    // Path samples lie about half a pixel apart, so this tries a reed roughly every 4.5 pixels.
    for (size_t i = 0; i < path.size(); i += 9) {
        if (rng.real() < 0.45) {
            const double side = rng.real() < 0.5 ? -1 : 1;
            const Point p = path[i];
            const Point q = path[std::min(i + 1, path.size() - 1)];
            const double nx = -(q.y - p.y), ny = q.x - p.x;
            // At the last sample q equals p and the normal is zero; the floor prevents a division
            // by zero and leaves the reed on the point itself.
            const double length = std::max(1e-6, std::hypot(nx, ny));
            const double off = side * rng.range(5.5, 7.5);
            fill_disc(image, p.x + nx / length * off, p.y + ny / length * off, rng.range(1.2, 2.2),
                      Colour{86, 104, 58});
        }
    }
}

// Finds the crossing by comparing samples of both curves, so it follows when either table is
// edited. It must smooth the same points as the painted road and stream to land on them.
void paint_bridge(Image& image) {
    // Where the road meets the stream: two stone parapets along the road.
    const std::vector<Point> road = smooth_path(road_points);
    const std::vector<Point> stream = smooth_path(stream_points);
    size_t best = 0;
    double best_distance = 1e9;
    for (size_t i = 0; i < road.size(); ++i) {
        // Skipping every other stream sample halves the work and still leaves steps of about a
        // pixel.
        for (size_t j = 0; j < stream.size(); j += 2) {
            const double d = std::hypot(road[i].x - stream[j].x, road[i].y - stream[j].y);
            if (d < best_distance) {
                best_distance = d;
                best = i;
            }
        }
    }
    // Twenty samples each way make a bridge about 20 pixels long, cut short if the crossing is
    // near an end of the road.
    const Point a = road[best >= 20 ? best - 20 : 0];
    const Point b = road[std::min(best + 20, road.size() - 1)];
    const double nx = -(b.y - a.y), ny = b.x - a.x;
    const double length = std::hypot(nx, ny);
    // The offset of 6.5 sets the parapets just outside the road, whose verge ends at 4.6 + 1.5 =
    // 6.1.
    for (double side : {-6.5, 6.5}) {
        const Point sa{a.x + nx / length * side, a.y + ny / length * side};
        const Point sb{b.x + nx / length * side, b.y + ny / length * side};
        draw_stroke(image, sa, sb, 2.4, Colour{150, 146, 136});
        draw_stroke(image, {sa.x + 0.8, sa.y + 1.2}, {sb.x + 0.8, sb.y + 1.2}, 0.8,
                    Colour{96, 92, 84});
    }
}

// Shadow to the lower right, crown, then a highlight to the upper left, in that order because each
// covers part of the one before. Takes one draw from rng per tree.
void paint_tree(Image& image, double x, double y, double r, Rng& rng) {
    fill_disc(image, x + r * 0.35, y + r * 0.4, r, Colour{44, 60, 36});
    const Colour crown = mix(Colour{50, 78, 42}, Colour{66, 94, 50}, rng.real());
    fill_disc(image, x, y, r, crown);
    fill_disc(image, x - r * 0.3, y - r * 0.35, r * 0.5, shade(crown, 1.12));
}

// One generator serves all the woods and then the lone trees, so a change to one wood also alters
// what is drawn after it.
void paint_woods(Image& image) {
    Rng rng{29};
    for (const Wood& wood : woods) {
        struct Tree {
            double x, y, r;
        };
        std::vector<Tree> trees;
        // Crowns are at least 8.4 across, so neighbours on this grid overlap unless the jitter
        // parts them.
        const double spacing = 7.5;
        for (double y = wood.centre.y - wood.radius_y; y <= wood.centre.y + wood.radius_y;
             y += spacing) {
            for (double x = wood.centre.x - wood.radius_x; x <= wood.centre.x + wood.radius_x;
                 x += spacing) {
                const double tx = x + rng.range(-3, 3);
                const double ty = y + rng.range(-3, 3);
                const double dx = (tx - wood.centre.x) / wood.radius_x;
                const double dy = (ty - wood.centre.y) / wood.radius_y;
                // Noise moves the limit between 0.55 and 1.45 around the ellipse's own value of 1,
                // so the wood's outline is uneven.
                const double edge = 1 + (fractal_noise(tx / 30, ty / 30, 2, 61) - 0.5) * 0.9;
                if (dx * dx + dy * dy < edge) {
                    trees.push_back({tx, ty, rng.range(4.2, 6.5)});
                }
            }
        }
        // Woodland floor first, then the crowns from the back row forward.
        for (const Tree& t : trees) {
            fill_disc(image, t.x + 1, t.y + 2, t.r + 2, Colour{58, 74, 44});
        }
        for (const Tree& t : trees) {
            paint_tree(image, t.x, t.y, t.r, rng);
        }
    }
    // Lone trees along the road.
    const std::vector<Point> road = smooth_path(road_points);
    for (size_t i = 40; i < road.size(); i += 140) {
        // The index runs 40, 180, 320, so i / 140 gives 0, 1, 2 and the trees alternate below and
        // above the road, about 70 pixels apart.
        const double side = (i / 140) % 2 == 0 ? 11 : -11;
        paint_tree(image, road[i].x + rng.range(-3, 3), road[i].y + side, 4.5, rng);
    }
}

// (x, y) is the top-left corner of a 16 x 11 roof. The shadow goes first, offset by 2, then the
// whole roof, its lighter upper half and the ridge between them.
void paint_farm(Image& image, double x, double y) {
    fill_polygon(image, {{x + 2, y + 2}, {x + 18, y + 2}, {x + 18, y + 13}, {x + 2, y + 13}},
                 Colour{60, 66, 44});
    fill_polygon(image, {{x, y}, {x + 16, y}, {x + 16, y + 11}, {x, y + 11}}, Colour{150, 92, 70});
    fill_polygon(image, {{x, y}, {x + 16, y}, {x + 16, y + 5.5}, {x, y + 5.5}},
                 Colour{170, 108, 82});
    draw_stroke(image, {x, y + 5.5}, {x + 16, y + 5.5}, 0.8, Colour{110, 66, 52});
}

}  // namespace

// The road follows the stream and the lane so that it crosses both unbroken, and the bridge needs
// the road under it. Paint_ground replaces the whole starting fill.
Image draw_battlefield() {
    Image image = make_image(screen_width, board_area_height, Colour{100, 120, 66});
    paint_ground(image);
    paint_stream(image);
    paint_path(image, lane_points, 3.2);
    paint_path(image, road_points, 4.6);
    paint_bridge(image);
    paint_woods(image);
    paint_farm(image, 318, 322);
    paint_farm(image, 338, 330);
    paint_farm(image, 808, 296);
    return image;
}
