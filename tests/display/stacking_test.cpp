// The built counters in a stack of two: whatever the drawing order puts on top, the counter
// beneath must still show, so that a hex where the armies meet tells who and what is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

#include "display/units.h"
#include "display_fixture.h"
#include "platform/pictures/picture.h"

namespace {

// Each code drawn in a colour of its own, so that what shows of it can be counted.
struct Counter {
    int code = 0;
    uint32_t colour = 0;
    int opaque = 0;
};

// Can meet in a real game: leaders 1, 2 and line units 3..5, fresh, moved, routed, and routed
// and moved, of both sides.
std::vector<int> meeting_codes() {
    std::vector<int> codes;
    for (int side : {0, 100}) {
        for (int state : {0, 20, 50, 70}) {
            for (int kind = 1; kind <= 5; ++kind) {
                codes.push_back(side + state + kind);
            }
        }
    }
    return codes;
}

bool is_leader(int code) {
    return code % 10 <= 2;
}

// Two counters that look alike by design (two line units, or the two leaders, of one side in
// one state) need not be told apart on the map.
bool must_tell_apart(int a, int b) {
    const bool same_side = (a > 100) == (b > 100);
    const bool same_state = (a % 100) / 10 == (b % 100) / 10;
    return !(same_side && same_state && is_leader(a) == is_leader(b));
}

constexpr int column = 9;
constexpr int row = 5;
constexpr double least_share = 0.15;
constexpr int least_pixels = 40;

class StackingTest : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        int n = 0;
        for (int code : meeting_codes()) {
            const std::string path =
                std::string(GAME_DIR) + "/files/sq" + std::to_string(code) + ".png";
            const Picture* picture = load_image(path, default_image_flags);
            ASSERT_NE(picture, nullptr) << path;
            Counter counter{code, colour(n++), 0};
            std::vector<uint32_t> mask(picture->pixels.size(), 0);
            for (size_t i = 0; i < mask.size(); ++i) {
                if ((picture->pixels[i] >> 24) != 0) {
                    mask[i] = counter.colour;
                    ++counter.opaque;
                }
            }
            *handle_of(code) = create_picture(picture->width, picture->height, mask);
            counters.push_back(counter);
        }
    }

    static int32_t* handle_of(int code) {
        for (const CodeHandle& unit : unit_handles) {
            if (unit.code == code) {
                return unit.handle;
            }
        }
        return nullptr;
    }

    // Pixels of this colour in the hex's neighbourhood.
    int shown(uint32_t colour) const {
        const int x0 = 58 * (column - 1), y0 = 64 * (row - 1) + (column % 2 == 0 ? 32 : 0);
        int count = 0;
        for (int y = y0; y < y0 + 100; ++y) {
            for (int x = x0; x < x0 + 100; ++x) {
                count += pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }

    std::vector<Counter> counters;
};

TEST_F(StackingTest, TheCounterBeneathShowsInEveryStackOfTwo) {
    int stacks = 0, passing = 0;
    double worst = 1.0;
    std::ostringstream failures;
    int listed = 0;
    for (const Counter& a : counters) {
        for (const Counter& b : counters) {
            if (a.code == b.code || !must_tell_apart(a.code, b.code)) {
                continue;
            }
            // a in layer 1, b in layer 2; the loop meets every pair both ways round.
            create_boards();
            unit_board[column][row][1] = a.code;
            unit_board[column][row][2] = b.code;
            clear_screen();
            draw_map_units();
            const int shown_a = shown(a.colour), shown_b = shown(b.colour);
            // The one on top shows whole; the one beneath is what is measured.
            const bool a_beneath = shown_a * b.opaque < shown_b * a.opaque;
            const Counter& lower = a_beneath ? a : b;
            const int kept = a_beneath ? shown_a : shown_b;
            const double share = static_cast<double>(kept) / lower.opaque;
            ++stacks;
            worst = std::min(worst, share);
            if (share >= least_share && kept >= least_pixels) {
                ++passing;
            } else if (listed++ < 20) {
                failures << "  " << a.code << " in layer 1, " << b.code
                         << " in layer 2: " << lower.code << " keeps " << kept << " of "
                         << lower.opaque << "\n";
            }
        }
    }
    EXPECT_EQ(stacks, 1496);
    EXPECT_EQ(passing, stacks) << passing << " of " << stacks << " stacks show the counter "
                               << "beneath; the worst keeps " << static_cast<int>(worst * 100)
                               << " %\n"
                               << failures.str();
    std::cout << passing << " of " << stacks << " stacks pass; the worst keeps "
              << static_cast<int>(worst * 1000) / 10.0 << " % of the counter beneath\n";
}

}  // namespace
