#pragma once
// The game's view of the mouse and Escape, built from the window's events. It knows nothing
// of SDL, so tests can feed it events of their own.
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

    // --- The game's queries. ---------------------------------------------------------------
    int mouse_x();
    int mouse_y();
    bool mouse_down(int button);
    // Escape presses since the previous test; each test also begins a frame.
    int escape_test();
    // Whether the next mouse_down(button) repeats a wait for the release of a button that is
    // still held: the caller may sleep until the window has news first.
    bool waiting_for_release(int button) const;
    bool quit() const { return quit_; }

  private:
    struct Button {
        bool held = false;
        long downs = 0;
        long ups = 0;
        long seen_downs = 0;  // presses a wait has seen, or that have expired
        long down_frame = 0;  // the frame of the latest press
        int press_x = 0, press_y = 0;
        int release_x = 0, release_y = 0;
    };
    bool latched(const Button& button) const { return button.downs > button.seen_downs; }
    bool click_pending() const;
    int pointer(bool want_x);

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
    // The button whose "held" answer was the last query, and what had arrived by then.
    int answered_button_ = -1;
    long answered_downs_ = 0;
    long answered_ups_ = 0;
};
