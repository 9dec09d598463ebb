// One whole frame of the drawing on the headless raster, against one plain copy of a frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "display/images.h"
#include "display/screen.h"
#include "display/units.h"
#include "platform/headless.h"
#include "state/game_state.h"

namespace {

constexpr uint32_t opaque = 0xFF000000;
constexpr uint32_t clear = 0x00000000;

// A frame picture: an opaque rim two pixels wide around a transparent middle.
int rim_picture(int width, int height, uint32_t colour) {
    std::vector<uint32_t> pixels(width * height, clear);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x < 2 || y < 2 || x >= width - 2 || y >= height - 2) {
                pixels[y * width + x] = opaque | colour;
            }
        }
    }
    return create_picture(width, height, pixels);
}

// The grid: thin opaque lines over a transparent board, as a hex overlay would be.
int grid_picture() {
    std::vector<uint32_t> pixels(screen_width * 674, clear);
    for (int y = 0; y < 674; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            if (x % 58 < 2 || y % 32 < 2) {
                pixels[y * screen_width + x] = opaque | 0x202020;
            }
        }
    }
    return create_picture(screen_width, 674, pixels);
}

void set_up_full_board() {
    use_headless_backend({});
    reset_pictures();
    reset_game_state();
    img_bakboard = create_solid_picture(screen_width, 674, opaque | 0x3A5F2A);
    img_wline = create_solid_picture(3, 100, opaque | 0xFFFFFF);
    img_hexes = grid_picture();
    img_dash = create_solid_picture(screen_width, 94, opaque | 0x5A4630);
    img_box = rim_picture(54, 52, 0xFFD700);
    img_mov = img_shoot = img_fight = img_rally = img_next = img_end =
        create_solid_picture(50, 30, opaque | 0x806040);
    img_mov2 = img_shoot2 = img_fight2 = img_rally2 =
        create_solid_picture(50, 30, opaque | 0xC0A060);
    img_select = rim_picture(76, 66, 0xFFFFFF);
    img_select2 = rim_picture(76, 66, 0xFF0000);
    img_used = rim_picture(76, 66, 0x000080);
    const int unit = create_solid_picture(50, 50, opaque | 0x2040A0);
    img_unit_1 = img_unit_21 = img_unit_3 = img_unit_103 = unit;
    img_unit_124 = img_unit_55 = img_unit_151 = img_unit_185 = unit;
    const int codes[stack_layers] = {1, 21, 3, 103, 124, 55, 151, 185};
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                unit_board[column][row][layer] = codes[layer - 1];
            }
            acted_flag(column, row) = (column + row) % 2;
        }
    }
    for (int layer = 1; layer <= stack_layers; ++layer) {
        own_layer_pick[layer] = 1;
        target_layer_pick[layer] = 1;
    }
    interacted = 1;  // the status report, which counts the board
}

void frame_draw_full_board(benchmark::State& state) {
    set_up_full_board();
    for (auto _ : state) {
        draw_screen();
        draw_stack_strips();
        benchmark::DoNotOptimize(back_buffer_pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(frame_draw_full_board)->Unit(benchmark::kMicrosecond);

void frame_memcpy_reference(benchmark::State& state) {
    std::vector<uint32_t> from(screen_width * screen_height, opaque);
    std::vector<uint32_t> to(screen_width * screen_height);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(frame_memcpy_reference)->Unit(benchmark::kMicrosecond);

}  // namespace
