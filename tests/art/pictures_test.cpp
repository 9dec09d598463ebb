// The pictures the build draws into the game folder: every file the game loads is there,
// decodes, has the size the screen layout needs, and shows what the layout expects of it.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "display/picture_table.h"
#include "state/layout.h"

namespace {

struct Decoded {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
    bool opaque(int x, int y) const { return at(x, y)[3] >= 128; }
};

Decoded decode(const std::string& name) {
    Decoded d;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string path = std::string(GAME_DIR) + "/" + name;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return d;
    }
    image.format = PNG_FORMAT_RGBA;
    d.rgba.resize(PNG_IMAGE_SIZE(image));
    d.ok = png_image_finish_read(&image, nullptr, d.rgba.data(), 0, nullptr) != 0;
    d.width = static_cast<int>(image.width);
    d.height = static_cast<int>(image.height);
    png_image_free(&image);
    return d;
}

struct Expected {
    std::string name;
    int width, height;
};

struct SizeOf {
    std::vector<const int32_t*> handles;
    int width, height;
};

// The size the screen layout draws each interface picture at.
const SizeOf interface_sizes[] = {
    {{&img_bakboard, &img_hexes}, screen_width, board_area_height},
    {{&img_dash}, screen_width, panel_height},
    {{&img_select, &img_select2, &img_used}, hex_picture_width, hex_picture_height},
    {{&img_box}, slot_width, slot_width},
    {{&img_mov, &img_mov2, &img_rally, &img_rally2, &img_shoot, &img_shoot2, &img_fight,
      &img_fight2, &img_next, &img_end},
     button_width,
     button_height},
    // The layout fixes only the zone line's height; the never drawn tile is the generator's
    // own choice.
    {{&img_wline, &img_rline, &img_yline}, 4, zone_line_piece_height},
    {{&img_lostool}, 16, 16},
};

// The codes in the names of the unit picture files, each once, from the load table.
std::vector<int> unit_picture_codes() {
    std::vector<int> codes;
    for (const UnitPictureLoad& picture : unit_picture_loads) {
        if (std::find(codes.begin(), codes.end(), picture.file_code) == codes.end()) {
            codes.push_back(picture.file_code);
        }
    }
    return codes;
}

// Every file the game loads, once, with its size; a picture with no size here fails.
std::vector<Expected> every_picture() {
    std::vector<Expected> list;
    for (const InterfacePictureLoad& picture : interface_picture_loads) {
        Expected e{path_in_game_folder(picture.path), 0, 0};
        for (const SizeOf& size : interface_sizes) {
            for (const int32_t* handle : size.handles) {
                if (handle == picture.handle) {
                    e.width = size.width;
                    e.height = size.height;
                }
            }
        }
        list.push_back(e);
    }
    for (int code : unit_picture_codes()) {
        list.push_back({path_in_game_folder(unit_picture_path(code)), counter_size, counter_size});
    }
    return list;
}

}  // namespace

TEST(Pictures, EveryLoadedFileDecodesToItsSize) {
    const auto list = every_picture();
    ASSERT_EQ(list.size(), 73u);
    for (const Expected& e : list) {
        const Decoded d = decode(e.name);
        ASSERT_TRUE(d.ok) << e.name;
        ASSERT_GT(e.width, 0) << e.name << " has no size in this test";
        EXPECT_EQ(d.width, e.width) << e.name;
        EXPECT_EQ(d.height, e.height) << e.name;
    }
}

TEST(Pictures, BoardAndPanelCoverTheirWholeArea) {
    // The redraws paint over the last frame without clearing it.
    for (const char* name : {"files/bakboard.png", "fx/dash.png"}) {
        const Decoded d = decode(name);
        ASSERT_TRUE(d.ok) << name;
        for (int y = 0; y < d.height; ++y) {
            for (int x = 0; x < d.width; ++x) {
                ASSERT_EQ(d.at(x, y)[3], 255) << name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Pictures, HexGridOutlinesEveryBoardHexAtItsOrigin) {
    const Decoded d = decode("fx/hexes.png");
    ASSERT_TRUE(d.ok);
    for (int column = 1; column <= 17; ++column) {
        for (int row = 1; row <= 10; ++row) {
            const int x = hex_origin_x(column);
            const int y = hex_origin_y(column, row);
            // Left and right corners on the centre line, the top and bottom edges.
            EXPECT_TRUE(d.opaque(x, y + 33)) << column << "," << row;
            EXPECT_TRUE(d.opaque(x + 76, y + 33)) << column << "," << row;
            EXPECT_TRUE(d.opaque(x + 38, y + 1)) << column << "," << row;
            EXPECT_TRUE(d.opaque(x + 38, y + 65)) << column << "," << row;
            // Clear inside, where the units stand.
            for (int dy = 5; dy <= 61; ++dy) {
                for (int dx = 24; dx <= 52; ++dx) {
                    ASSERT_FALSE(d.opaque(x + dx, y + dy)) << column << "," << row;
                }
            }
        }
    }
}

TEST(Pictures, HexFramesAreOutlinesOfTheGridHex) {
    for (const char* name : {"fx/select.png", "fx/select2.png"}) {
        const Decoded d = decode(name);
        ASSERT_TRUE(d.ok) << name;
        EXPECT_TRUE(d.opaque(0, 33) && d.opaque(76, 33) && d.opaque(38, 1) && d.opaque(38, 65))
            << name;
        EXPECT_FALSE(d.opaque(38, 33)) << name;
        EXPECT_FALSE(d.opaque(2, 2)) << name;  // outside the hex's upper left edge
    }
    const Decoded a = decode("fx/select.png");
    const Decoded b = decode("fx/select2.png");
    EXPECT_NE(std::vector<uint8_t>(a.at(38, 1), a.at(38, 1) + 3),
              std::vector<uint8_t>(b.at(38, 1), b.at(38, 1) + 3));
}

TEST(Pictures, ActedMarkShowsBesideAFullStack) {
    // The counters of layers 1..8 cover x 13..69, y 8..64 of the hex; the mark must show
    // outside that.
    const Decoded d = decode("fx/used.png");
    ASSERT_TRUE(d.ok);
    int visible = 0;
    for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
            const bool covered = x >= 13 && x <= 69 && y >= 8 && y <= 64;
            visible += (!covered && d.opaque(x, y)) ? 1 : 0;
        }
    }
    EXPECT_GE(visible, 40);
}

TEST(Pictures, LitBoxFramesTheCounterOfItsSlot) {
    // Drawn one pixel up and left of where the slot's counter (50 x 50) lands, so a two
    // pixel border shows round it.
    const Decoded d = decode("fx/box.png");
    ASSERT_TRUE(d.ok);
    for (int i = 0; i < 54; ++i) {
        for (int t : {0, 1, 52, 53}) {
            EXPECT_TRUE(d.opaque(i, t) && d.opaque(t, i)) << i << "," << t;
        }
    }
    for (int y = 2; y <= 51; ++y) {
        for (int x = 2; x <= 51; ++x) {
            ASSERT_FALSE(d.opaque(x, y)) << x << "," << y;
        }
    }
}

TEST(Pictures, PanelIsDarkWhereWhiteTextIsWritten) {
    const Decoded d = decode("fx/dash.png");
    ASSERT_TRUE(d.ok);
    struct Area {
        int x0, y0, x1, y1;  // screen pixels, inclusive
    };
    // The text block at x 435 (19 cells) and the prompt line at (620, 744), 49 cells long.
    for (const Area& a : {Area{435, 680, 586, 767}, Area{620, 744, 1011, 759}}) {
        for (int y = a.y0; y <= a.y1; ++y) {
            for (int x = a.x0; x <= a.x1; ++x) {
                const uint8_t* p = d.at(x, y - 674);
                ASSERT_LT(p[0] + p[1] + p[2], 3 * 64) << x << "," << y;
            }
        }
    }
}

TEST(Pictures, ZoneLinePiecesJoinFromTheTopToThePanel) {
    const Decoded d = decode("fx/wline.png");
    ASSERT_TRUE(d.ok);
    for (int y = 0; y < d.height; ++y) {
        ASSERT_TRUE(d.opaque(1, y) && d.opaque(2, y)) << y;
    }
    std::vector<bool> covered(674, false);
    for (int top : {3, 103, 203, 303, 403, 503, 541}) {
        for (int y = top; y < top + d.height && y < 674; ++y) {
            covered[y] = true;
        }
    }
    for (int y = 3; y < 674; ++y) {
        ASSERT_TRUE(covered[y]) << y;
    }
    EXPECT_LE(541 + d.height, 674);
}

// Where a counter stands in its 50 x 50 picture: the player's to the left, the computer's to
// the right; a moved one higher than a fresh one, a routed one flat and low.
struct Body {
    int left, top, width, height;
};

Body body_of(int code) {
    const bool computer = code > 100;
    const int own = code % 100;
    const bool routed = own >= 50;
    const bool moved = own % 50 >= 20;
    Body b{computer ? 14 : 0, 0, 36, routed ? 24 : 40};
    b.top = routed ? (moved ? 16 : 25) : (moved ? 0 : 9);
    return b;
}

bool is_leader_picture(int code) {
    const int kind = code % 10;
    return kind == 1 || kind == 2 || (code % 50) % 20 >= 13;  // 13..15 look like code 1
}

TEST(Pictures, CountersStandInTheirOwnPartOfThePicture) {
    for (int code : unit_picture_codes()) {
        const Decoded d = decode("files/sq" + std::to_string(code) + ".png");
        ASSERT_TRUE(d.ok) << code;
        const Body b = body_of(code);
        for (int y = b.top + 3; y < b.top + b.height - 3; ++y) {
            for (int x = b.left + 3; x < b.left + b.width - 3; ++x) {
                ASSERT_TRUE(d.opaque(x, y)) << code << " at " << x << "," << y;
            }
        }
        EXPECT_FALSE(d.opaque(b.left, b.top)) << code;  // a rounded or cut corner
        // Outside the counter only a leader's standard, on the side that faces the enemy.
        int standard = 0;
        for (int y = 0; y < d.height; ++y) {
            for (int x = 0; x < d.width; ++x) {
                const bool on_body =
                    x >= b.left && x < b.left + b.width && y >= b.top && y < b.top + b.height;
                if (on_body || !d.opaque(x, y)) {
                    continue;
                }
                ASSERT_TRUE(is_leader_picture(code)) << code << " at " << x << "," << y;
                ASSERT_TRUE(code > 100 ? x < b.left : x >= b.left + b.width)
                    << code << " at " << x << "," << y;
                ++standard;
            }
        }
        if (is_leader_picture(code)) {
            EXPECT_GE(standard, 150) << code;
        }
    }
    // The same unit of the two sides must not look alike.
    for (int code : unit_picture_codes()) {
        if (code > 100) {
            continue;
        }
        const Decoded own = decode("files/sq" + std::to_string(code) + ".png");
        const Decoded enemy = decode("files/sq" + std::to_string(code + 100) + ".png");
        EXPECT_NE(own.rgba, enemy.rgba) << code;
    }
}
