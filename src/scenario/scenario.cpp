#include "scenario/scenario.h"

#include <string>

#include "platform/text_file.h"
#include "state/game_state.h"

namespace {

constexpr int line_positions = 8;

// The one character at a 1-based position, or the empty string beyond the line's end.
std::string string_mid(const std::string& text, int position) {
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) {
        return "";
    }
    return text.substr(position - 1, 1);
}

// Only "1" counts as a tens (or hundreds) digit: any other character, "0" included, is 0.
int32_t one_digit_value(const std::string& c, int32_t worth) {
    return c == "1" ? worth : 0;
}

// "0".."max" are worth their digit times `worth`; anything else 0.
int32_t digit_value(const std::string& c, int32_t worth, char max) {
    for (char digit = '0'; digit <= max; ++digit) {
        if (c.compare(std::string(1, digit)) == 0) {
            return (digit - '0') * worth;
        }
    }
    return 0;
}

void decode_line() {
    for (int i = 0; i < line_positions; ++i) {
        scenario_chars[i] = string_mid(scenario_line, i + 1);
    }
    scenario_fields[0] = one_digit_value(scenario_chars[0], 10);
    scenario_fields[1] = digit_value(scenario_chars[1], 1, '9');
    scenario_fields[2] = one_digit_value(scenario_chars[2], 10);
    scenario_fields[3] = digit_value(scenario_chars[3], 1, '9');
    // Layer "9" is not recognised: the layer is 0..8.
    scenario_fields[4] = digit_value(scenario_chars[4], 1, '8');
    scenario_fields[5] = one_digit_value(scenario_chars[5], 100);
    scenario_fields[6] = digit_value(scenario_chars[6], 10, '9');
    scenario_fields[7] = digit_value(scenario_chars[7], 1, '9');
}

void store_line() {
    const int32_t column = scenario_fields[0] + scenario_fields[1];
    const int32_t row = scenario_fields[2] + scenario_fields[3];
    const int32_t layer = scenario_fields[4];
    const int32_t code = scenario_fields[5] + scenario_fields[6] + scenario_fields[7];
    // Columns 18, 19 and rows 11..19 name no cell of the board array.
    if (is_board_cell(column, row)) {
        unit_board[column][row][layer] = code;
    }
}

}  // namespace

void reset_scenario() {
    scenario_line.clear();
    for (int i = 0; i < line_positions; ++i) {
        scenario_chars[i].clear();
        scenario_fields[i] = 0;
    }
    reset_game_state();
}

int load_scenario() {
    Stream* stream = open_file_for_reading(".\\files\\scenario.txt");
    if (stream == nullptr) {
        return 0;
    }
    // The body runs at least once, also for an empty file: the end is tested after each line.
    do {
        for (int i = 0; i < line_positions; ++i) {
            scenario_fields[i] = 0;
            scenario_chars[i].clear();
        }
        scenario_line = stream_read_line(stream);
        decode_line();
        store_line();
    } while (stream_at_end(stream) == 0);
    close_stream(stream);
    return 0;
}
