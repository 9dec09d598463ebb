/*
 * Pairs each player code with the computer code 100 above it and with the variables that hold
 * their picture handles. The rows serve two uses: drawing code walks them in order to decide what
 * lies on top, and unit_picture searches them for a single code. They store addresses instead of
 * handles, so a handle assigned later is seen without touching the table.
 */
#include "display/unit_pictures.h"

#include "display/images.h"

// Later rows lie over earlier ones in a hex: fresh and moved units first, then the routed,
// then the short-lived codes 13..15 and 33..35 with their routed forms on top.
const std::array<UnitPictureRow, unit_picture_rows> unit_picture_table = {{
    {1, &img_unit_1, 101, &img_unit_101},   {21, &img_unit_21, 121, &img_unit_121},
    {2, &img_unit_2, 102, &img_unit_102},   {22, &img_unit_22, 122, &img_unit_122},
    {3, &img_unit_3, 103, &img_unit_103},   {23, &img_unit_23, 123, &img_unit_123},
    {4, &img_unit_4, 104, &img_unit_104},   {24, &img_unit_24, 124, &img_unit_124},
    {5, &img_unit_5, 105, &img_unit_105},   {25, &img_unit_25, 125, &img_unit_125},
    {51, &img_unit_51, 151, &img_unit_151}, {71, &img_unit_71, 171, &img_unit_171},
    {52, &img_unit_52, 152, &img_unit_152}, {72, &img_unit_72, 172, &img_unit_172},
    {53, &img_unit_53, 153, &img_unit_153}, {73, &img_unit_73, 173, &img_unit_173},
    {54, &img_unit_54, 154, &img_unit_154}, {74, &img_unit_74, 174, &img_unit_174},
    {55, &img_unit_55, 155, &img_unit_155}, {75, &img_unit_75, 175, &img_unit_175},
    {13, &img_unit_13, 113, &img_unit_113}, {33, &img_unit_33, 133, &img_unit_133},
    {14, &img_unit_14, 114, &img_unit_114}, {34, &img_unit_34, 134, &img_unit_134},
    {15, &img_unit_15, 115, &img_unit_115}, {35, &img_unit_35, 135, &img_unit_135},
    {63, &img_unit_63, 163, &img_unit_163}, {83, &img_unit_83, 183, &img_unit_183},
    {64, &img_unit_64, 164, &img_unit_164}, {84, &img_unit_84, 184, &img_unit_184},
    {65, &img_unit_65, 165, &img_unit_165}, {85, &img_unit_85, 185, &img_unit_185},
}};

const int32_t* unit_picture(int code) {
    // No code stands in the table twice, so the first match is the only one and the row order does
    // not affect the answer. Code 121 fails against 1, 101 and 21, then matches the computer side
    // of the second row.
    for (const UnitPictureRow& row : unit_picture_table) {
        if (code == row.player_code) {
            return row.player_picture;
        }
        if (code == row.computer_code) {
            return row.computer_picture;
        }
    }
    // A code without a row, such as 0, ends here, so the result must be tested before it is read
    // through.
    return nullptr;
}
