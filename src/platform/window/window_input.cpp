#include "platform/window/window_input.h"

// A press counts as held, even once released, until a handler's wait for its release has seen
// it or the frame after the one it arrived in has ended. So a click too quick to be seen held
// (pressed and released in one batch of events) gets every handler of a whole frame and acts
// once. Until the game has caught up with such clicks, the pointer stands where a held click
// would have left it: at the press while the handlers test, at the release once a wait is
// over.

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
        b.press_x = x;
        b.press_y = y;
        return;
    }
    ++b.ups;
    b.release_x = x;
    b.release_y = y;
    if (latched(b) && !replaying_) {
        replaying_ = true;
        replay_x_ = b.press_x;
        replay_y_ = b.press_y;
    }
}

bool WindowInput::click_pending() const {
    return (latched(buttons_[0]) && !buttons_[0].held) ||
           (latched(buttons_[1]) && !buttons_[1].held);
}

int WindowInput::pointer(bool want_x) const {
    const bool replay = replaying_ && !buttons_[0].held && !buttons_[1].held;
    if (want_x) {
        return replay ? replay_x_ : x_;
    }
    return replay ? replay_y_ : y_;
}

void WindowInput::escape_pressed() {
    ++escapes_;
}

void WindowInput::quit_requested() {
    if (!quit_) {
        ++escapes_;
    }
    quit_ = true;
    replaying_ = false;
    for (Button& b : buttons_) {
        b.held = false;
        b.seen_downs = b.downs;
    }
}

int WindowInput::mouse_x() const {
    return pointer(true);
}

int WindowInput::mouse_y() const {
    return pointer(false);
}

bool WindowInput::mouse_down(int button) const {
    if (quit_ || button < 0 || button > 1) {
        return false;
    }
    const Button& b = buttons_[button];
    return b.held || latched(b);
}

void WindowInput::wait_for_release(int button, const std::function<void()>& take_news) {
    if (!mouse_down(button)) {
        return;
    }
    Button& b = buttons_[button];
    // The wait has seen every press so far, and it is over once the button has been let go
    // since it began, even if pressed anew.
    b.seen_downs = b.downs;
    const long ups = b.ups;
    while (!quit_ && b.held && b.ups == ups) {
        take_news();
    }
    if (replaying_) {
        replay_x_ = b.release_x;
        replay_y_ = b.release_y;
    }
}

int WindowInput::escape_test() {
    ++frame_;
    for (Button& b : buttons_) {
        if (latched(b) && frame_ >= b.down_frame + 2) {
            b.seen_downs = b.downs;
        }
    }
    replaying_ = replaying_ && click_pending();
    const int presses = escapes_;
    escapes_ = 0;
    return presses;
}
