/*
 * Turns mouse presses into game actions through a constant table of screen rectangles, mouse
 * buttons, optional phase conditions and plain function pointers. Each run walks the whole table;
 * a match waits for the release, then runs its action, which changes the shared game state. The
 * walk goes on after a match, so later entries are tested against the mouse and the phase as that
 * action left them.
 */
#include "shell/handler_table.h"

#include "platform/platform.h"
#include "shell/controls.h"
#include "shell/mouse_to_hex.h"
#include "state/game_state.h"
#include "state/layout.h"

namespace {

constexpr int left_button = 1;
constexpr int right_button = 2;

void left_board_click() {
    pick_selected_hex();
    interacted = 1;
}

void right_board_click() {
    pick_target_hex();
    interacted = 1;
}

// The layer is a template argument because the table holds functions without parameters. Moving
// takes only layers whose pick is 1.
template <int layer>
void own_box_click() {
    toggle_flag(own_layer_pick[layer]);
    interacted = 1;
}

template <int layer>
void target_box_click() {
    toggle_flag(target_layer_pick[layer]);
    interacted = 1;
}

bool in_movement() {
    return phase == phase_movement;
}
bool in_rally() {
    return phase == phase_rally;
}
// Guards both Fight and End, so the End button does nothing before phase 4.
bool in_fight() {
    return phase == phase_fight;
}
// Shoot acts once per turn.
bool may_shoot() {
    return phase == phase_fire && fired_this_turn == 0;
}

// The bounds are strict: a slot takes the presses from its counter's left edge and its top
// edge plus one, across a slot's width and a counter's height.
constexpr MouseHandler slot(int strip_x, int layer, void (*action)()) {
    // Layer 1 of the left strip: left is 3 + 0 - 1 = 2 and right is 56, so x 3..55 match. Layer 2
    // takes 57..109, which leaves x 56 to neither.
    const int left = strip_x + slot_width * (layer - 1) - 1;
    return {left_button, left, left + slot_width, strip_y, strip_y + counter_size, nullptr, action};
}

constexpr MouseHandler own_box(int layer, void (*action)()) {
    return slot(left_strip_x, layer, action);
}

constexpr MouseHandler target_box(int layer, void (*action)()) {
    return slot(right_strip_x, layer, action);
}

// The strict bounds drop the edge pixels: Move, at 3 and 50 wide, takes x 4..52.
constexpr MouseHandler button(int left, bool (*condition)(), void (*action)()) {
    return {left_button, left,  left + button_width, button_y, button_y + button_height,
            condition,   action};
}

}  // namespace

// Tested in this order, which is not the buttons' order on the screen.
const MouseHandler mouse_handlers[mouse_handler_count] = {
    {left_button, 0, screen_width, 0, board_area_height, nullptr, left_board_click},
    {right_button, 0, screen_width, 0, board_area_height, nullptr, right_board_click},
    own_box(1, own_box_click<1>),
    own_box(2, own_box_click<2>),
    own_box(3, own_box_click<3>),
    own_box(4, own_box_click<4>),
    own_box(5, own_box_click<5>),
    own_box(6, own_box_click<6>),
    own_box(7, own_box_click<7>),
    own_box(8, own_box_click<8>),
    target_box(1, target_box_click<1>),
    target_box(2, target_box_click<2>),
    target_box(3, target_box_click<3>),
    target_box(4, target_box_click<4>),
    target_box(5, target_box_click<5>),
    target_box(6, target_box_click<6>),
    target_box(7, target_box_click<7>),
    target_box(8, target_box_click<8>),
    button(move_button_x, in_movement, move_button),
    button(shoot_button_x, may_shoot, shoot_button),
    button(fight_button_x, in_fight, fight_button),
    button(rally_button_x, in_rally, rally_button),
    button(next_button_x, nullptr, next_button),
    button(end_button_x, in_fight, end_button),
};

bool click_in_rect(const MouseHandler& handler) {
    if (mouse_down(handler.button) == 0) {
        return false;
    }
    const int x = mouse_x();
    if (!(handler.left < x && x < handler.right)) {
        return false;
    }
    const int y = mouse_y();
    if (!(handler.top < y && y < handler.bottom)) {
        return false;
    }
    return handler.condition == nullptr || handler.condition();
}

void run_mouse_handlers() {
    for (const MouseHandler& handler : mouse_handlers) {
        if (!click_in_rect(handler)) {
            continue;
        }
        // Nothing is drawn and Escape is not tested while the button is held.
        wait_for_release(handler.button);
        // The board picks read the mouse again here, so the hex is the one under the pointer after
        // the release, not where the press was recognised.
        handler.action();
    }
}
