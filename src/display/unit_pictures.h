#pragma once
// Which picture shows which unit code, in the order the map draws them within a hex.
#include <array>
#include <cstdint>

struct UnitPictureRow {
    int player_code;
    const int32_t* player_picture;
    int computer_code;
    const int32_t* computer_picture;
};

constexpr int unit_picture_rows = 32;
extern const std::array<UnitPictureRow, unit_picture_rows> unit_picture_table;

// The handle variable of the code's picture, or nullptr for a code the table lacks.
const int32_t* unit_picture(int code);
