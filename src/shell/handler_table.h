#pragma once
// The main loop's mouse handlers: a rectangle (strict bounds), a button, a condition and the
// action taken once the button has been released.

struct MouseHandler {
    int button;  // 1 left, 2 right
    int left, right, top, bottom;
    bool (*condition)();  // nullptr: always
    void (*action)();
};

constexpr int mouse_handler_count = 24;
extern const MouseHandler mouse_handlers[mouse_handler_count];

// Button held, then x, then y, then the condition; stops at the first test that fails.
bool click_in_rect(const MouseHandler& handler);

// Tests every handler in table order; each one recognised waits for its button's release and
// then acts once.
void run_mouse_handlers();
