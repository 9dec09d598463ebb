#pragma once
// The game's view of the mouse and Escape, built from the window's events. It knows nothing
// of SDL, so tests can feed it events of their own.
#include <functional>
#include <vector>

class WindowInput {
  public:
    // --- The window's events, in the order they arrive. Buttons: 0 left, 1 right. ---------
    // The state found when the window opens.
    void start(bool left_held, bool right_held, int x, int y);
    void pointer_moved(int x, int y);
    void button_changed(int button, bool down, int x, int y);
    void escape_pressed();
    // The window's close button, a termination signal or the window gone: counts as an
    // Escape press and lets go of every button, so that a wait for a release ends.
    void quit_requested();

    // --- What the game does, as the backend sees it. ---------------------------------------
    // A frame has been shown. Until the game asks for input again, at its Escape test or in a
    // wait, the buttons' events are held back: a second frame shown before then means that
    // the game is busy (a sweep, the computer's turn), and their presses are dropped.
    void frame_shown();
    // The main loop has come to its Escape test: call before taking in the test's events.
    // escape_test does it too.
    void escape_test_begins();

    // --- The game's queries. ---------------------------------------------------------------
    int mouse_x() const;
    int mouse_y() const;
    bool mouse_down(int button) const;
    // Returns once the button is up, or a quit has been requested; calls take_news, which
    // takes in the window's next events, for as long as it is held.
    void wait_for_release(int button, const std::function<void()>& take_news);
    // Escape presses since the previous test; each test also begins a frame.
    int escape_test();
    bool quit() const { return quit_; }

  private:
    struct Button {
        bool held = false;
        bool dropped = false;  // the press now held came while the game was busy
        long downs = 0;
        long ups = 0;
        long seen_downs = 0;  // presses a wait has seen, or that have expired
        long down_frame = 0;  // the frame of the latest press
        int press_x = 0, press_y = 0;
        int release_x = 0, release_y = 0;
    };
    struct HeldBack {
        bool moved;  // the pointer alone; else a button changed
        int button;
        bool down;
        int x, y;
    };
    bool latched(const Button& button) const { return button.downs > button.seen_downs; }
    bool click_pending() const;
    int pointer(bool want_x) const;
    void apply_button(int button, bool down, int x, int y, bool busy);
    // What was held back since a frame was shown goes in, its presses dropped when busy.
    void settle(bool busy);

    Button buttons_[2];
    int x_ = 0;
    int y_ = 0;
    // Where the game finds the pointer while it catches up with clicks already released.
    bool replaying_ = false;
    int replay_x_ = 0;
    int replay_y_ = 0;
    int escapes_ = 0;
    long frame_ = 0;
    bool quit_ = false;
    // Frames shown since the game last asked for input, and what arrived meanwhile.
    int shown_ = 0;
    std::vector<HeldBack> held_back_;
};
