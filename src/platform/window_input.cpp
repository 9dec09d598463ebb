#include "platform/window_input.h"

#include <algorithm>

// A press counts as held, even once released, until a handler's wait for its release has seen
// it or the frame after the one it arrived in has ended. A handler's plain test asks for the
// button once and then for the pointer; only a wait asks twice in a row, so the second of two
// "held" answers with nothing asked between marks the wait, which ends as soon as the button
// is up. So a click too quick to be seen held (pressed and released in one batch of events)
// gets every handler of a whole frame, acts once, and acts where it was released.

void WindowInput::start(bool left_held, bool right_held, int x, int y) {
    *this = WindowInput{};
    buttons_[0].held = left_held;
    buttons_[1].held = right_held;
    x_ = x;
    y_ = y;
}

void WindowInput::pointer_moved(int x, int y) {
    x_ = x;
    y_ = y;
}

void WindowInput::button_changed(int button, bool down, int x, int y) {
    x_ = x;
    y_ = y;
    if (quit_ || button < 0 || button > 1) {
        return;
    }
    Button& b = buttons_[button];
    if (down == b.held) {
        return;
    }
    b.held = down;
    if (down) {
        ++b.downs;
        b.down_frame = frame_;
    } else {
        ++b.ups;
        b.release_x = x;
        b.release_y = y;
    }
}

void WindowInput::escape_pressed() {
    ++escapes_;
}

void WindowInput::quit_requested() {
    if (!quit_) {
        ++escapes_;
    }
    quit_ = true;
    for (Button& b : buttons_) {
        b.held = false;
        b.seen_downs = b.downs;
    }
}

int WindowInput::mouse_x() {
    pointer_asked();
    for (const Button& b : buttons_) {
        if (latched(b) && !b.held) {
            return b.release_x;
        }
    }
    return x_;
}

int WindowInput::mouse_y() {
    pointer_asked();
    for (const Button& b : buttons_) {
        if (latched(b) && !b.held) {
            return b.release_y;
        }
    }
    return y_;
}

bool WindowInput::mouse_down(int button) {
    if (quit_ || button < 0 || button > 1) {
        answered_button_ = -1;
        return false;
    }
    Button& b = buttons_[button];
    bool answer = b.held || latched(b);
    if (answered_button_ == button) {
        // A wait asking again: it has seen the presses of its first answer, and it is over
        // once the button has been let go since then, even if pressed anew.
        b.seen_downs = std::max(b.seen_downs, answered_downs_);
        answer = b.ups == answered_ups_ && (b.held || latched(b));
    }
    answered_button_ = answer ? button : -1;
    answered_downs_ = b.downs;
    answered_ups_ = b.ups;
    return answer;
}

int WindowInput::escape_test() {
    pointer_asked();
    ++frame_;
    for (Button& b : buttons_) {
        if (latched(b) && frame_ >= b.down_frame + 2) {
            b.seen_downs = b.downs;
        }
    }
    const int presses = escapes_;
    escapes_ = 0;
    return presses;
}

bool WindowInput::waiting_for_release(int button) const {
    if (quit_ || button < 0 || button > 1 || answered_button_ != button) {
        return false;
    }
    const Button& b = buttons_[button];
    return b.held && b.ups == answered_ups_;
}
