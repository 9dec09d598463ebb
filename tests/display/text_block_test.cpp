// The text block of the panel, compared with what draw_text alone makes of the expected lines.
#include <string>
#include <vector>

#include "display/screen.h"
#include "display/status_counts.h"
#include "display/text_block.h"
#include "display_fixture.h"

namespace {

// One expected draw_text call; blanks in the text count, since leading ones shift the words to the
// right.
struct Line {
    std::string text;
    int x, y;
};

// Each test sets the game's globals first and then has the whole screen drawn from them. The
// expected frame is built with draw_text too, so these tests pin down wording, place and order,
// not the shapes of the letters.
class TextBlockTest : public DisplayTest {
  protected:
    // The panel of a whole screen drawn with no pictures holds nothing but the text block.
    static void expect_panel_text(const std::vector<Line>& lines) {
        const Frame actual = render([] { draw_screen(); });
        const Frame expected = render([&] {
            for (const Line& line : lines) {
                draw_text(line.text, line.x, line.y);
            }
        });
        // Only the rows from 674 down are compared, so the map above has no say, while a stray
        // line of text in the panel fails as surely as a missing one.
        EXPECT_TRUE(rows_equal(actual, expected, 674, screen_height - 1));
    }

    // The labels are padded to 14 characters so that the equals signs line up, and the lines lie
    // 12 pixels apart, from 680 to 752. The last two lines are fixed text.
    static std::vector<Line> report(int able, int leaders, int enemy_able, int enemy_leaders,
                                    int turn) {
        return {{"Able Units    = " + std::to_string(able), 435, 680},
                {"Able Leaders  = " + std::to_string(leaders), 435, 692},
                {"Enemy Able    = " + std::to_string(enemy_able), 435, 704},
                {"Enemy Leaders = " + std::to_string(enemy_leaders), 435, 716},
                {"Turn          = " + std::to_string(turn), 435, 728},
                {"Your Stacks over", 435, 740},
                {"5 now Destroyed", 435, 752}};
    }
};

TEST_F(TextBlockTest, TitleBlockBeforeTheFirstClick) {
    expect_panel_text({{"Varnholt 70", 435, 680},
                       {"Left-click: select", 435, 698},
                       {"Right-click: target", 435, 724},
                       {"Slots,Move,Next,End", 435, 744},
                       {"Press Next To Begin Movement Phase", 620, 744}});
    // The title's lines end left of the right box, and the last one left of the prompt.
    render([] { draw_title_block(); });
    // The longest title lines have 19 characters of 8 pixels and end at 435 + 152 = 587, short of
    // 591. From row 744 down the check stops at 620, where the prompt begins.
    for (int y = 674; y < screen_height; ++y) {
        const int right_end = y >= 744 ? 620 : screen_width;
        for (int x = 591; x < right_end; ++x) {
            ASSERT_EQ(pixel(x, y), black) << "at " << x << "," << y;
        }
    }
}

TEST_F(TextBlockTest, StatusReportOfAnEmptyBoard) {
    // With interacted set, the report replaces the title block. The phase stays as the fixture
    // leaves it, because phases 1 to 6 show their banner whatever interacted holds.
    interacted = 1;
    expect_panel_text(report(0, 0, 0, 0, 0));
}

TEST_F(TextBlockTest, StatusReportCountsByBand) {
    interacted = 1;
    turn_count = 12;
    // The codes sit on both sides of each limit: 0 and 1, 49 and 50, 100 and 101, 135 and 136. A
    // leader counts among the able as well, so the nine own codes give able 9 and leaders 2, not 7
    // and 2.
    const int codes[] = {
        1,   2,   3,   19,  20,  21,  22, 36, 49,  // own: able 9, leaders 2
        50,  51,  52,  71,  99,  0,                // none of the four
        101, 102, 121, 122, 125, 135,              // enemy: able 6, leaders 2
        136, 149, 150, 151, 100, 199,              // none: 136..149 left out
    };
    // Fills the stacks of row 10 from layer 1 up, moving on a column after eight codes; the 27
    // codes end in layer 3 of column 4.
    int column = 1;
    int layer = 1;
    for (int code : codes) {
        unit_board[column][10][layer] = code;
        if (++layer > stack_layers) {
            layer = 1;
            ++column;
        }
    }
    // Cells that are no stack layers of a board hex are not counted.
    unit_board[0][3][1] = 1;
    // Column 0, row 0, layer 0 and layer 9 each lie one step outside the counted ranges. Counting
    // the cell in column 0, for example, would turn own able 9 into 10.
    unit_board[5][0][1] = 101;
    unit_board[5][5][0] = 2;
    unit_board[5][5][9] = 102;
    expect_panel_text(report(9, 2, 6, 2, 12));
    // The totals are read after the panel has been drawn, since drawing the screen is what brings
    // them up to date.
    EXPECT_EQ(stat_own_able, 9);
    EXPECT_EQ(stat_own_leaders, 2);
    EXPECT_EQ(stat_enemy_able, 6);
    EXPECT_EQ(stat_enemy_leaders, 2);
}

TEST_F(TextBlockTest, StatusReportOnAFullBoard) {
    interacted = 1;
    turn_count = 1234;
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                // Four of the eight layers hold 1 and four hold 102, so 170 hexes give 680 of
                // each. Both codes are leaders and able, which makes all four totals equal.
                unit_board[column][row][layer] = layer % 2 == 0 ? 1 : 102;
            }
        }
    }
    expect_panel_text(report(680, 680, 680, 680, 1234));
}

TEST_F(TextBlockTest, PhaseBanners) {
    struct Banner {
        int phase;
        std::vector<std::string> lines;
        std::string prompt;
    };
    const Banner banners[] = {
        {1,
         {"      MOVEMENT ", "      MOVEMENT ", "       PHASE"},
         "Move Or Press Next To Begin Rally Phase"},
        {2,
         {"       RALLY ", "       RALLY", "       PHASE"},
         "Press Rally Or Press Next To Begin Shooting Phase"},
        {3,
         {"     FIRE PHASE", " Attacker Fires at", "Enemys in Same Hex"},
         "Press Shoot Or Press Next To Begin Fight Phase"},
        {4,
         {"       Fight", "      BAYONETS", " Both Sides attack"},
         "Press Fight Or Press END To Begin Computers Turn"},
        {5, {"       ", " YOU HAVE WON ALL", "   ENEMY ROUTED"}, ""},
        {6, {"       ", " YOU HAVE LOST ALL", "   YOUR ROUTED"}, ""},
    };
    for (const Banner& banner : banners) {
        // The banner must come out the same before and after the first click, so each phase is
        // drawn with interacted at both values.
        for (int clicked : {0, 1}) {
            phase = banner.phase;
            interacted = clicked;
            std::vector<Line> lines = {{"  Varnholt ", 435, 680},
                                       {banner.lines[0], 435, 698},
                                       {banner.lines[1], 435, 724},
                                       {banner.lines[2], 435, 744}};
            // Without a prompt no line is expected at 620, and the comparison then demands that
            // the panel stays empty there.
            if (!banner.prompt.empty()) {
                lines.push_back({banner.prompt, 620, 744});
            }
            SCOPED_TRACE(testing::Message() << "phase " << banner.phase);
            expect_panel_text(lines);
        }
    }
}

TEST_F(TextBlockTest, WonAndLostShowNoPrompt) {
    for (int p : {phase_won, phase_lost}) {
        phase = p;
        // Checked against plain black instead of a second rendering, so the result does not lean
        // on what draw_text makes of blanks.
        const Frame frame = render([] { draw_screen(); });
        for (int y = 744; y < 760; ++y) {
            for (int x = 620; x < screen_width; ++x) {
                ASSERT_EQ(frame[y * screen_width + x], black) << "phase " << p;
            }
        }
        // The seven blanks at y 698 paint nothing either.
        for (int y = 698; y < 714; ++y) {
            for (int x = 435; x < 435 + 8 * 7; ++x) {
                ASSERT_EQ(frame[y * screen_width + x], black) << "phase " << p;
            }
        }
    }
}

TEST_F(TextBlockTest, TextLiesOverThePanelPicture) {
    // 94 rows from 674 reach exactly to the bottom row, 767. The expected frame draws the picture
    // before the text; a panel that drew it afterwards would lose its text and fail.
    img_dash = create_solid_picture(1024, 94, colour(1));
    const Frame actual = render([] { draw_screen(); });
    const Frame expected = render([] {
        draw_image(img_dash, 0, 674, 0);
        draw_text("Varnholt 70", 435, 680);
        draw_text("Left-click: select", 435, 698);
        draw_text("Right-click: target", 435, 724);
        draw_text("Slots,Move,Next,End", 435, 744);
        draw_text("Press Next To Begin Movement Phase", 620, 744);
    });
    EXPECT_TRUE(rows_equal(actual, expected, 674, screen_height - 1));
}

}  // namespace
