#include "shell/game_main.h"

#include "computer/move_search.h"

#include "display/screen.h"
#include "display/units.h"
#include "platform/platform.h"
#include "scenario/scenario.h"
#include "shell/handler_table.h"
#include "shell/mouse_to_hex.h"
#include "shell/picture_loads.h"
#include "state/game_state.h"
#include "state/layout.h"

namespace {

constexpr int escape_key = 27;

// Draws a number and throws it away. The draws still advance the generator, so the dice of
// every later action depend on them and on how many frames have passed.
void discard_mouse_draw() {
    const int x = mouse_x();
    const int y = mouse_y();
    random_int(x, y);
}

}  // namespace

void run_frame() {
    clear_screen();
    if (scenario_pending == 1) {
        load_scenario();
    }
    scenario_pending = 0;
    discard_mouse_draw();
    // The frame shows the state as it was before this frame's handlers act.
    draw_screen();
    draw_stack_strips();
    discard_mouse_draw();
    run_mouse_handlers();
    flip_screen(-1);
}

void reset_game() {
    scenario_pending = 1;
    pick_column = 0;
    reset_computer();
    reset_scenario();
}

void start_up() {
    start_platform();
    open_graphics(screen_width, screen_height, 32, 60, 0);
    load_interface_pictures();
    discard_mouse_draw();
    load_unit_pictures();
    report_when_no_picture_loaded();
    create_boards();
}

void run_main_loop() {
    while (key_hit(escape_key) == 0) {
        run_frame();
    }
}

void game_main() {
    start_up();
    run_main_loop();
    end_program();
}
