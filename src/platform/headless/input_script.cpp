// The replay script: one event a line, frames strictly rising.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "platform/headless/input_script.h"

namespace {

// False when nothing is left from `from` on, so an empty word or a lone sign is not a number.
bool is_digits(const std::string& text, std::size_t from) {
    if (from >= text.size()) {
        return false;
    }
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// Takes digits only, so a sign is refused here. The limit of 18 digits keeps the value below the
// largest 64-bit number. Zero passes and is turned down by parse_event.
bool parse_frame(const std::string& text, long& frame) {
    if (!is_digits(text, 0) || text.size() > 18) {
        return false;
    }
    frame = std::strtol(text.c_str(), nullptr, 10);
    return true;
}

bool parse_coordinate(const std::string& text, int& value) {
    const std::size_t digits_from = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (!is_digits(text, digits_from)) {
        return false;
    }
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    // Two limits: ERANGE catches what does not fit a long long, the comparisons what does not fit
    // an int, such as 3000000000.
    if (errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

// An event takes exactly one of two coordinate counts; the two are equal where there is no release
// position to give.
struct EventSyntax {
    const char* name;
    ScriptEvent::Kind kind;
    std::size_t short_form;  // coordinates without release positions
    std::size_t long_form;   // with them
};

constexpr EventSyntax syntaxes[] = {
    {"left", ScriptEvent::left, 2, 4},     {"right", ScriptEvent::right, 2, 4},
    {"both", ScriptEvent::both, 2, 6},     {"move", ScriptEvent::move, 2, 2},
    {"escape", ScriptEvent::escape, 0, 0},
};

// Gives "2 or 4" for left, but just "2" for move, whose two forms are the same.
std::string describe_count(const EventSyntax& syntax) {
    if (syntax.short_form == syntax.long_form) {
        return std::to_string(syntax.short_form);
    }
    return std::to_string(syntax.short_form) + " or " + std::to_string(syntax.long_form);
}

// Parses one event line; on failure sets what is wrong.
bool parse_event(const std::vector<std::string>& words, ScriptEvent& event, std::string& error) {
    // Frames count from 1 because the backend raises its counter before it compares: an event for
    // frame 0 would be skipped.
    if (!parse_frame(words[0], event.frame) || event.frame < 1) {
        error = "the frame number must be a whole number from 1, not '" + words[0] + "'";
        return false;
    }
    if (words.size() < 2) {
        error = "an event is missing after the frame number";
        return false;
    }
    const EventSyntax* syntax = nullptr;
    for (const EventSyntax& candidate : syntaxes) {
        if (words[1] == candidate.name) {
            syntax = &candidate;
        }
    }
    if (syntax == nullptr) {
        error = "unknown event '" + words[1] + "'";
        return false;
    }
    // The frame number and the event name are not coordinates: "5 left 10 20 30 40" has six words
    // and a count of 4.
    const std::size_t count = words.size() - 2;
    // Nothing between the two forms is accepted: "both" with 4 coordinates fails, as it would
    // leave one button's release open.
    if (count != syntax->short_form && count != syntax->long_form) {
        error = "'" + words[1] + "' takes " + describe_count(*syntax) + " coordinates, not " +
                std::to_string(count);
        return false;
    }
    std::vector<int> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!parse_coordinate(words[i + 2], values[i])) {
            error = "the coordinate '" + words[i + 2] + "' is no whole number of pixels";
            return false;
        }
    }
    event.kind = syntax->kind;
    // Only escape comes here without coordinates; its position stays at 0, 0.
    if (count >= 2) {
        event.x = values[0];
        event.y = values[1];
    }
    // A button is released where it was pressed unless the line says otherwise.
    event.left_release_x = event.right_release_x = event.x;
    event.left_release_y = event.right_release_y = event.y;
    // Only left and right have a four-coordinate form. With "7 right 100 200 300 400" the right
    // button is pressed at 100, 200 and let go at 300, 400, while the unused left release stays at
    // the press position.
    if (count == 4) {
        int& release_x =
            event.kind == ScriptEvent::right ? event.right_release_x : event.left_release_x;
        int& release_y =
            event.kind == ScriptEvent::right ? event.right_release_y : event.left_release_y;
        release_x = values[2];
        release_y = values[3];
    } else if (count == 6) {
        event.left_release_x = values[2];
        event.left_release_y = values[3];
        event.right_release_x = values[4];
        event.right_release_y = values[5];
    }
    return true;
}

}  // namespace

// Lines are gathered in a local script, so a failure leaves the caller's script as it was. On
// success error is not touched.
bool parse_input_script(const std::string& text, InputScript& script, std::string& error) {
    InputScript parsed;
    std::istringstream lines(text);
    std::string line;
    long line_number = 0;
    while (std::getline(lines, line)) {
        ++line_number;
        // getline cuts at the line feed only, so a line from a CRLF file still ends in a carriage
        // return.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A comment needs its # in the first column; after a space it is read as a frame number
        // and refused.
        if (!line.empty() && line[0] == '#') {
            continue;
        }
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) {
            words.push_back(word);
        }
        if (words.empty()) {
            continue;
        }
        ScriptEvent event;
        std::string what;
        if (!parse_event(words, event, what)) {
            error = "line " + std::to_string(line_number) + ": " + what;
            return false;
        }
        // The backend takes at most one event per frame and skips those whose frame has gone, so a
        // second event for the same frame would be lost.
        if (!parsed.empty() && event.frame <= parsed.back().frame) {
            error = "line " + std::to_string(line_number) + ": frame " +
                    std::to_string(event.frame) + " does not come after frame " +
                    std::to_string(parsed.back().frame);
            return false;
        }
        parsed.push_back(event);
    }
    script = std::move(parsed);
    return true;
}
