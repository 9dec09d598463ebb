// Input from a script instead of a person; frames kept in memory; no waiting anywhere.
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/raster/raster.h"

namespace {

// A button is held only in its event's frame, and a wait for its release ends at once: the
// script already says where it is let go.
struct Button {
    bool held = false;
    int release_x = 0;
    int release_y = 0;
};

struct Session {
    InputScript script;
    std::size_t next_event = 0;
    long escape_tests = 0;  // also the number of the frame now running; 0 during start-up
    long frames = 0;
    long flips = 0;
    int pointer_x = 0;
    int pointer_y = 0;
    Button buttons[2];  // left, right
};

Session session;
FrameObserver frame_observer = nullptr;

void release(Button& button) {
    if (button.held) {
        button.held = false;
        session.pointer_x = button.release_x;
        session.pointer_y = button.release_y;
    }
}

void press(Button& button, int release_x, int release_y) {
    button.held = true;
    button.release_x = release_x;
    button.release_y = release_y;
}

void begin_frame(const ScriptEvent& event) {
    session.pointer_x = event.x;
    session.pointer_y = event.y;
    if (event.kind == ScriptEvent::left || event.kind == ScriptEvent::both) {
        press(session.buttons[0], event.left_release_x, event.left_release_y);
    }
    if (event.kind == ScriptEvent::right || event.kind == ScriptEvent::both) {
        press(session.buttons[1], event.right_release_x, event.right_release_y);
    }
}

// The Escape test that opens the next frame.
int escape_test() {
    if (frame_observer != nullptr) {
        frame_observer();
    }
    // Buttons still held from the frame that ends now let go first, the left before the right.
    release(session.buttons[0]);
    release(session.buttons[1]);
    const long frame = ++session.escape_tests;
    // A hand-built script may hold events of frames already gone; they can never run.
    while (session.next_event < session.script.size() &&
           session.script[session.next_event].frame < frame) {
        ++session.next_event;
    }
    if (session.next_event == session.script.size()) {
        // The last event's frame has passed (or there was none): the replay is over.
        return 1;
    }
    if (session.script[session.next_event].frame == frame) {
        const ScriptEvent& event = session.script[session.next_event++];
        if (event.kind == ScriptEvent::escape) {
            return 1;
        }
        begin_frame(event);
    }
    ++session.frames;
    return 0;
}

void start() {}

int open_display(int, int, int, int, int) {
    return 1;
}

void present(int) {
    ++session.flips;
}

int pointer_x() {
    return session.pointer_x;
}

int pointer_y() {
    return session.pointer_y;
}

int button_down(int which) {
    if (which != 1 && which != 2) {
        return 0;
    }
    return session.buttons[which - 1].held ? 1 : 0;
}

void wait_release(int which) {
    if (which == 1 || which == 2) {
        release(session.buttons[which - 1]);
    }
}

int key_presses(int key) {
    return key == 27 ? escape_test() : 0;
}

void finish() {}

const Backend backend{
    .start = start,
    .open = open_display,
    .present = present,
    .mouse_x = pointer_x,
    .mouse_y = pointer_y,
    .mouse_down = button_down,
    .wait_for_release = wait_release,
    .key_hit = key_presses,
    .finish = finish,
};

}  // namespace

const Backend& headless_backend() {
    return backend;
}

void use_headless_backend(const InputScript& script) {
    session = Session{};
    session.script = script;
    frame_observer = nullptr;
    reset_raster();
    install_backend(backend);
}

void set_frame_observer(FrameObserver observer) {
    frame_observer = observer;
}

long headless_frame_count() {
    return session.frames;
}

long headless_flip_count() {
    return session.flips;
}
