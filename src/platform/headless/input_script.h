#pragma once
// The replay script: the mouse and Escape of a whole game, frame by frame, for the headless
// backend.
#include <string>
#include <vector>

struct ScriptEvent {
    enum Kind { left, right, both, move, escape };
    long frame = 0;
    Kind kind = move;
    int x = 0, y = 0;  // where the buttons are held, or where the pointer moves
    int left_release_x = 0, left_release_y = 0;
    int right_release_x = 0, right_release_y = 0;
};

using InputScript = std::vector<ScriptEvent>;

// Parses the replay script format. On failure returns false and sets error to
// "line N: what is wrong".
bool parse_input_script(const std::string& text, InputScript& script, std::string& error);
