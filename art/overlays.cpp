#include "overlays.h"

#include <cmath>

#include "board.h"
#include "hex_shape.h"
#include "shapes.h"

Image draw_hex_grid() {
    Image image = make_image(screen_width, board_area_height);
    const Colour line{52, 62, 40};
    const auto corners = hex_corners();
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            const Point origin = hex_origin(column, row);
            for (size_t i = 0; i < corners.size(); ++i) {
                const Point a = corners[i];
                const Point b = corners[(i + 1) % corners.size()];
                draw_pixel_line(image, static_cast<int>(origin.x + a.x),
                                static_cast<int>(origin.y + a.y), static_cast<int>(origin.x + b.x),
                                static_cast<int>(origin.y + b.y), line);
            }
        }
    }
    return image;
}

Image draw_hex_frame(Colour colour) {
    Image image = make_image(hex_picture_width, hex_picture_height);
    const Colour edge = shade(colour, 0.35);
    for (int y = 0; y < hex_picture_height; ++y) {
        for (int x = 0; x < hex_picture_width; ++x) {
            const double d = hex_edge_distance(x, y);
            if (d <= 0.5 && d > -3.0) {
                set_pixel(image, x, y, colour);
            } else if (d <= -3.0 && d > -4.0) {
                set_pixel(image, x, y, edge);  // keeps the frame readable on pale ground
            }
        }
    }
    return image;
}

Image draw_acted_mark() {
    // Mask blending is all or nothing, so the mark is a sparse hatch the counters stand on,
    // with a solid badge in the hex's left corner, where no counter reaches.
    Image image = make_image(hex_picture_width, hex_picture_height);
    // Each hatch line is dark with a light edge, so it reads on pale and dark ground.
    for (int y = 0; y < hex_picture_height; ++y) {
        for (int x = 0; x < hex_picture_width; ++x) {
            if (hex_edge_distance(x, y) < -4.5 && (x + y) % 6 == 0) {
                set_pixel(image, x, y, Colour{30, 30, 28});
            } else if (hex_edge_distance(x, y) < -4.5 && (x + y) % 6 == 1) {
                set_pixel(image, x, y, Colour{216, 212, 196});
            }
        }
    }
    fill_disc(image, 8, hex_centre_dy, 5.5, Colour{30, 28, 26});
    fill_disc(image, 8, hex_centre_dy, 4.0, Colour{236, 232, 220});
    draw_stroke(image, {6, 31}, {10, 35}, 1.4, Colour{30, 28, 26});
    draw_stroke(image, {10, 31}, {6, 35}, 1.4, Colour{30, 28, 26});
    return image;
}

Image draw_zone_line(Colour colour) {
    // The last piece ends where the board does.
    Image image = make_image(4, zone_line_piece_height, shade(colour, 0.45));
    fill_rect(image, 1, 0, 2, zone_line_piece_height, colour);
    return image;
}

Image draw_plain_tile() {
    return make_image(16, 16, Colour{128, 128, 128});
}
