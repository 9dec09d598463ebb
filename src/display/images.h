/*
 * Holds the picture handles as inline variables, so all files that include this share one set. The
 * drawing code reads them by name, while reset_display reaches them through the address table at
 * the end. A handle added here needs its entry in that table too, or a reset would leave its old
 * value standing.
 */
#pragma once
// The 85 picture handles, each set once at start-up; 0 when its picture failed to load.
#include <cstdint>

// The first picture of each screen, drawn at the top left corner beneath everything else.
inline int32_t img_bakboard = 0;
// Laid over the zone lines, also from the top left corner.
inline int32_t img_hexes = 0;
// Drawn at the panel's height before the boxes and buttons, which go on top of it.
inline int32_t img_dash = 0;
// Frames the selected hex.
inline int32_t img_select = 0;
// Frames the target hex, after the selected one, so it is on top when both are the same.
inline int32_t img_select2 = 0;
// Marks a hex whose acted flag is 1.
inline int32_t img_used = 0;
// The unlit form of a button; draw_buttons shows it while the button's lit value is 0.
inline int32_t img_mov = 0;
inline int32_t img_shoot = 0;
inline int32_t img_fight = 0;
// The lit forms, drawn at the same places as the unlit ones.
inline int32_t img_mov2 = 0;
inline int32_t img_shoot2 = 0;
inline int32_t img_fight2 = 0;
// Drawn once for each layer pick that is 1, in the left strip and in the right.
inline int32_t img_box = 0;
inline int32_t img_rally = 0;
inline int32_t img_rally2 = 0;
// This button and the next one have a single picture and no lit form.
inline int32_t img_end = 0;
inline int32_t img_next = 0;
inline int32_t img_lostool = 0;
inline int32_t img_rline = 0;
inline int32_t img_yline = 0;
// One piece of a zone line, repeated down the screen at the heights in zone_line_piece_y.
inline int32_t img_wline = 0;

// Unit pictures, named after the unit code they show.
inline int32_t img_unit_1 = 0;
inline int32_t img_unit_2 = 0;
inline int32_t img_unit_3 = 0;
inline int32_t img_unit_4 = 0;
inline int32_t img_unit_5 = 0;
// The codes jump from 5 to 13; none between them has a picture here.
inline int32_t img_unit_13 = 0;
inline int32_t img_unit_14 = 0;
inline int32_t img_unit_15 = 0;
// The same eight codes again, 20 higher: 1 to 21, 15 to 35.
inline int32_t img_unit_21 = 0;
inline int32_t img_unit_22 = 0;
inline int32_t img_unit_23 = 0;
inline int32_t img_unit_24 = 0;
inline int32_t img_unit_25 = 0;
inline int32_t img_unit_33 = 0;
inline int32_t img_unit_34 = 0;
inline int32_t img_unit_35 = 0;
// The sixteen codes above repeat 50 higher, for routed units: 1 to 51, 35 to 85.
inline int32_t img_unit_51 = 0;
inline int32_t img_unit_52 = 0;
inline int32_t img_unit_53 = 0;
inline int32_t img_unit_54 = 0;
inline int32_t img_unit_55 = 0;
inline int32_t img_unit_63 = 0;
inline int32_t img_unit_64 = 0;
inline int32_t img_unit_65 = 0;
inline int32_t img_unit_71 = 0;
inline int32_t img_unit_72 = 0;
inline int32_t img_unit_73 = 0;
inline int32_t img_unit_74 = 0;
inline int32_t img_unit_75 = 0;
inline int32_t img_unit_83 = 0;
inline int32_t img_unit_84 = 0;
inline int32_t img_unit_85 = 0;
// From here all earlier unit codes repeat 100 higher, for the computer's side: 1 to 101, 85 to
// 185.
inline int32_t img_unit_101 = 0;
inline int32_t img_unit_102 = 0;
inline int32_t img_unit_103 = 0;
inline int32_t img_unit_104 = 0;
inline int32_t img_unit_105 = 0;
inline int32_t img_unit_113 = 0;
inline int32_t img_unit_114 = 0;
inline int32_t img_unit_115 = 0;
inline int32_t img_unit_121 = 0;
inline int32_t img_unit_122 = 0;
inline int32_t img_unit_123 = 0;
inline int32_t img_unit_124 = 0;
inline int32_t img_unit_125 = 0;
inline int32_t img_unit_133 = 0;
inline int32_t img_unit_134 = 0;
inline int32_t img_unit_135 = 0;
inline int32_t img_unit_151 = 0;
inline int32_t img_unit_152 = 0;
inline int32_t img_unit_153 = 0;
inline int32_t img_unit_154 = 0;
inline int32_t img_unit_155 = 0;
inline int32_t img_unit_163 = 0;
inline int32_t img_unit_164 = 0;
inline int32_t img_unit_165 = 0;
inline int32_t img_unit_171 = 0;
inline int32_t img_unit_172 = 0;
inline int32_t img_unit_173 = 0;
inline int32_t img_unit_174 = 0;
inline int32_t img_unit_175 = 0;
inline int32_t img_unit_183 = 0;
inline int32_t img_unit_184 = 0;
inline int32_t img_unit_185 = 0;

// Every handle above, so that a reset can put them all back to 0.
inline int32_t* const picture_handles[] = {
    &img_bakboard, &img_hexes,    &img_dash,     &img_select,   &img_select2,  &img_used,
    &img_mov,      &img_shoot,    &img_fight,    &img_mov2,     &img_shoot2,   &img_fight2,
    &img_box,      &img_rally,    &img_rally2,   &img_end,      &img_next,     &img_lostool,
    &img_rline,    &img_yline,    &img_wline,    &img_unit_1,   &img_unit_2,   &img_unit_3,
    &img_unit_4,   &img_unit_5,   &img_unit_13,  &img_unit_14,  &img_unit_15,  &img_unit_21,
    &img_unit_22,  &img_unit_23,  &img_unit_24,  &img_unit_25,  &img_unit_33,  &img_unit_34,
    &img_unit_35,  &img_unit_51,  &img_unit_52,  &img_unit_53,  &img_unit_54,  &img_unit_55,
    &img_unit_63,  &img_unit_64,  &img_unit_65,  &img_unit_71,  &img_unit_72,  &img_unit_73,
    &img_unit_74,  &img_unit_75,  &img_unit_83,  &img_unit_84,  &img_unit_85,  &img_unit_101,
    &img_unit_102, &img_unit_103, &img_unit_104, &img_unit_105, &img_unit_113, &img_unit_114,
    &img_unit_115, &img_unit_121, &img_unit_122, &img_unit_123, &img_unit_124, &img_unit_125,
    &img_unit_133, &img_unit_134, &img_unit_135, &img_unit_151, &img_unit_152, &img_unit_153,
    &img_unit_154, &img_unit_155, &img_unit_163, &img_unit_164, &img_unit_165, &img_unit_171,
    &img_unit_172, &img_unit_173, &img_unit_174, &img_unit_175, &img_unit_183, &img_unit_184,
    &img_unit_185,
};
