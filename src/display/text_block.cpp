/*
 * Picks the panel's text from the phase and the click flag, then draws it line by line at fixed
 * layout positions. The report refreshes the shared totals before it prints them, while the
 * banners come from a constant table indexed by phase. Text paints only its glyphs, so just one of
 * the three blocks may be drawn in a frame, or their lines would overlap.
 */
#include "display/text_block.h"

#include <string>

#include "display/status_counts.h"
#include "platform/drawing.h"
#include "state/game_state.h"
#include "state/layout.h"

namespace {

struct Banner {
    const char* lines[3];
    const char* prompt;  // nullptr: none
};

// Phases 1 to 6.
constexpr Banner banners[6] = {
    {{"      MOVEMENT ", "      MOVEMENT ", "       PHASE"},
     "Move Or Press Next To Begin Rally Phase"},
    {{"       RALLY ", "       RALLY", "       PHASE"},
     "Press Rally Or Press Next To Begin Shooting Phase"},
    {{"     FIRE PHASE", " Attacker Fires at", "Enemys in Same Hex"},
     "Press Shoot Or Press Next To Begin Fight Phase"},
    {{"       Fight", "      BAYONETS", " Both Sides attack"},
     "Press Fight Or Press END To Begin Computers Turn"},
    {{"       ", " YOU HAVE WON ALL", "   ENEMY ROUTED"}, nullptr},
    {{"       ", " YOU HAVE LOST ALL", "   YOUR ROUTED"}, nullptr},
};

void draw_report_line(int index, const std::string& text) {
    draw_text(text, text_block_x, report_y + report_spacing * index);
}

}  // namespace

void draw_title_block() {
    // A turn in three lines: the two clicks, then the strip's slots and the buttons in the
    // order a turn uses them.
    draw_text("Varnholt 70", text_block_x, banner_line_y[0]);
    draw_text("Left-click: select", text_block_x, banner_line_y[1]);
    draw_text("Right-click: target", text_block_x, banner_line_y[2]);
    draw_text("Slots,Move,Next,End", text_block_x, banner_line_y[3]);
    draw_text("Press Next To Begin Movement Phase", prompt_x, prompt_y);
}

void draw_status_report() {
    // The totals are globals that the lines below only read; without this call they would show the
    // board of an earlier draw.
    count_status();
    draw_report_line(0, "Able Units    = " + std::to_string(stat_own_able));
    draw_report_line(1, "Able Leaders  = " + std::to_string(stat_own_leaders));
    draw_report_line(2, "Enemy Able    = " + std::to_string(stat_enemy_able));
    draw_report_line(3, "Enemy Leaders = " + std::to_string(stat_enemy_leaders));
    draw_report_line(4, "Turn          = " + std::to_string(turn_count));
    draw_report_line(5, "Your Stacks over");
    draw_report_line(6, "5 now Destroyed");
}

void draw_phase_banner() {
    // Keeps the table index within 0..5; phase 0 has no banner and would give index -1.
    if (phase < phase_movement || phase > phase_lost) {
        return;
    }
    // The table starts at the movement phase, so phase 2 takes row 2 - 1 = 1.
    const Banner& banner = banners[phase - phase_movement];
    draw_text("  Varnholt ", text_block_x, banner_line_y[0]);
    for (int i = 0; i < 3; ++i) {
        // Position 0 holds the heading, which moves the three banner lines to positions 1 to 3.
        draw_text(banner.lines[i], text_block_x, banner_line_y[i + 1]);
    }
    // The two closing banners have no prompt, and a std::string must not be built from a null
    // pointer.
    if (banner.prompt != nullptr) {
        draw_text(banner.prompt, prompt_x, prompt_y);
    }
}

void draw_text_block() {
    if (phase == phase_status) {
        if (interacted == 0) {
            draw_title_block();
        } else {
            draw_status_report();
        }
        return;
    }
    draw_phase_banner();
}
