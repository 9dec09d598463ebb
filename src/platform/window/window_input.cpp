#include "platform/window/window_input.h"

#include <utility>

// A press counts as held, even once released, until a handler's wait for its release has seen
// it or the frame after the one it arrived in has ended. So a click too quick to be seen held
// (pressed and released in one batch of events) gets every handler of a whole frame and acts
// once. Until the game has caught up with such clicks, the pointer stands where a held click
// would have left it: at the press while the handlers test, at the release once a wait is
// over.
//
// While the game shows frames without asking for input (a sweep, the computer's turn), the
// player sees a screen that does not take clicks: a press made then is dropped, and its
// button counts as up until it is let go. A frame shown is not yet proof of that, since every
// frame ends with one: what arrives after it waits for the next question or the next frame.

void WindowInput::start(bool left_held, bool right_held, int x, int y) {
    *this = WindowInput{};
    buttons_[0].held = left_held;
    buttons_[1].held = right_held;
    x_ = x;
    y_ = y;
}

void WindowInput::pointer_moved(int x, int y) {
    if (shown_ == 1) {
        // Only where the pointer ended up matters.
        if (!held_back_.empty() && held_back_.back().moved) {
            held_back_.pop_back();
        }
        held_back_.push_back({true, 0, false, x, y});
        return;
    }
    x_ = x;
    y_ = y;
}

void WindowInput::button_changed(int button, bool down, int x, int y) {
    if (shown_ == 1) {
        held_back_.push_back({false, button, down, x, y});
        return;
    }
    apply_button(button, down, x, y, shown_ > 1);
}

void WindowInput::apply_button(int button, bool down, int x, int y, bool busy) {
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
        if (busy) {
            // Neither this press nor an earlier one still waiting for its handler acts.
            b.dropped = true;
            b.seen_downs = b.downs;
            return;
        }
        ++b.downs;
        b.down_frame = frame_;
        b.press_x = x;
        b.press_y = y;
        return;
    }
    ++b.ups;
    b.release_x = x;
    b.release_y = y;
    if (b.dropped) {
        b.dropped = false;
        return;
    }
    if (latched(b) && !replaying_) {
        replaying_ = true;
        replay_x_ = b.press_x;
        replay_y_ = b.press_y;
    }
}

void WindowInput::settle(bool busy) {
    std::vector<HeldBack> events;
    std::swap(events, held_back_);
    for (const HeldBack& e : events) {
        if (e.moved) {
            x_ = e.x;
            y_ = e.y;
        } else {
            apply_button(e.button, e.down, e.x, e.y, busy);
        }
    }
}

void WindowInput::frame_shown() {
    ++shown_;
    if (shown_ == 2) {
        settle(true);
    }
}

void WindowInput::escape_test_begins() {
    if (shown_ == 1) {
        settle(false);
    }
    shown_ = 0;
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
    held_back_.clear();
    for (Button& b : buttons_) {
        b.held = false;
        b.dropped = false;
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
    return !b.dropped && (b.held || latched(b));
}

void WindowInput::wait_for_release(int button, const std::function<void()>& take_news) {
    // A wait after a frame was shown in the same frame follows an action that drew frames.
    settle(shown_ > 0);
    shown_ = 0;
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
    escape_test_begins();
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
