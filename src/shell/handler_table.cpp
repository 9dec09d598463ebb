#include "shell/handler_table.h"

#include "platform/platform.h"
#include "shell/controls.h"
#include "shell/mouse_to_hex.h"
#include "state/game_state.h"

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
bool in_fight() {
    return phase == phase_fight;
}
// Shoot acts once per turn.
bool may_shoot() {
    return phase == phase_fire && fired_this_turn == 0;
}

constexpr int box_top = 677;
constexpr int box_bottom = 727;
constexpr int button_top = 736;
constexpr int button_bottom = 766;

constexpr MouseHandler own_box(int layer, void (*action)()) {
    const int left = 2 + 54 * (layer - 1);
    return {left_button, left, left + 54, box_top, box_bottom, nullptr, action};
}

constexpr MouseHandler target_box(int layer, void (*action)()) {
    const int left = 592 + 54 * (layer - 1);
    return {left_button, left, left + 54, box_top, box_bottom, nullptr, action};
}

constexpr MouseHandler button(int left, bool (*condition)(), void (*action)()) {
    return {left_button, left, left + 50, button_top, button_bottom, condition, action};
}

}  // namespace

// Tested in this order, which is not the buttons' order on the screen.
const MouseHandler mouse_handlers[mouse_handler_count] = {
    {left_button, 0, 1024, 0, 674, nullptr, left_board_click},
    {right_button, 0, 1024, 0, 674, nullptr, right_board_click},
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
    button(3, in_movement, move_button),
    button(111, may_shoot, shoot_button),
    button(165, in_fight, fight_button),
    button(57, in_rally, rally_button),
    button(219, nullptr, next_button),
    button(273, in_fight, end_button),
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
        while (mouse_down(handler.button) != 0) {
        }
        handler.action();
    }
}
