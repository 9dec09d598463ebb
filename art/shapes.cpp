/*
 * Paints shapes into an Image. Each filled shape comes down to a bounding box and a test for
 * whether a point lies inside; fill_region samples that test over the box and turns the hits into
 * coverage. Discs go through the ring code and stars through the polygon code, so a change there
 * reaches them too. draw_pixel_line stands apart and sets whole pixels itself. Nothing is kept
 * between calls, so the order of calls alone decides what lies on top.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

void fill_region(Image& image, int x0, int y0, int x1, int y1, const Region& region,
                 Colour colour) {
    constexpr int samples = 4;
    // Clipping lets callers pass boxes that hang over the picture's edge; a box wholly outside
    // ends up with its start past its end and paints nothing.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, image.width - 1);
    y1 = std::min(y1, image.height - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    // Pixel (x, y) covers x - 0.5 .. x + 0.5, so integer points are centres.
                    const double sx = x - 0.5 + (i + 0.5) / samples;
                    const double sy = y - 0.5 + (j + 0.5) / samples;
                    hits += region(sx, sy) ? 1 : 0;
                }
            }
            if (hits == 0) {
                continue;
            }
            const double cover = static_cast<double>(hits) / (samples * samples);
            // A clear pixel has no colour to mix with, so it is taken whole or left: 8 hits of 16
            // paint it, 7 leave it clear.
            if (get_pixel(image, x, y).a == 0) {
                if (cover >= 0.5) {
                    set_pixel(image, x, y, colour);
                }
            } else {
                blend_pixel(image, x, y, colour, cover);
            }
        }
    }
}

bool in_polygon(const std::vector<Point>& polygon, double x, double y) {
    bool in = false;
    // Counts the edges to the right of the point; an odd count means inside. j trails i and starts
    // at the last corner, which closes the outline.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        // Using > for both ends skips level edges, so the division never meets a zero b.y - a.y.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

double distance_to_segment(Point a, Point b, double x, double y) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A segment of no length is measured from a. The clamp below keeps the nearest point between
    // the ends, which is what rounds a stroke's ends.
    double t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

void fill_polygon(Image& image, const std::vector<Point>& polygon, Colour colour) {
    // With no corners the box stays inside out, and fill_region paints nothing.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Point& p : polygon) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    fill_region(
        image, static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
        static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1)),
        [&](double x, double y) { return in_polygon(polygon, x, y); }, colour);
}

void fill_disc(Image& image, double cx, double cy, double radius, Colour colour) {
    // No distance is below -1, so the ring has no hole.
    fill_ring(image, cx, cy, -1.0, radius, colour);
}

void fill_ring(Image& image, double cx, double cy, double inner, double outer, Colour colour) {
    fill_region(
        image, static_cast<int>(std::floor(cx - outer)), static_cast<int>(std::floor(cy - outer)),
        static_cast<int>(std::ceil(cx + outer)), static_cast<int>(std::ceil(cy + outer)),
        [&](double x, double y) {
            const double d = std::hypot(x - cx, y - cy);
            return d <= outer && d >= inner;
        },
        colour);
}

void draw_stroke(Image& image, Point a, Point b, double width, Colour colour) {
    const double r = width / 2;
    fill_region(
        image, static_cast<int>(std::floor(std::min(a.x, b.x) - r)),
        static_cast<int>(std::floor(std::min(a.y, b.y) - r)),
        static_cast<int>(std::ceil(std::max(a.x, b.x) + r)),
        static_cast<int>(std::ceil(std::max(a.y, b.y) + r)),
        [&](double x, double y) { return distance_to_segment(a, b, x, y) <= r; }, colour);
}

void fill_star(Image& image, double cx, double cy, double outer, Colour colour) {
    std::vector<Point> star;
    const double inner = outer * 0.42;
    for (int i = 0; i < 10; ++i) {
        // Corners lie 36 degrees apart, starting straight up because y grows downwards; even ones
        // are the points, odd ones the notches.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = (i % 2 == 0) ? outer : inner;
        star.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    fill_polygon(image, star, colour);
}

void draw_pixel_line(Image& image, int x0, int y0, int x1, int y1, Colour colour) {
    // Ties are rounded by direction, so the ends are put in order first. (0,0) to (2,1) passes
    // through (1,1); walked from the other end it would pass through (1,0).
    if (std::make_pair(x1, y1) < std::make_pair(x0, y0)) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        set_pixel(image, x0, y0, colour);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        // Both tests use the error from before either step, so one pass can move diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}
