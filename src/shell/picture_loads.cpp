/*
 * Fills the global image handles from two constant tables, each row pairing a picture file with
 * the address of the handle it belongs to. Both public functions walk their own table from the
 * first row to the last, send the path through load_picture and store the result through the row's
 * pointer. They share no state, so neither needs the other to have run, and a new row is picked up
 * without touching the loops.
 */
#include "shell/picture_loads.h"

#include <cstdint>
#include <string>

#include "display/images.h"
#include "platform/platform.h"

namespace {

struct InterfacePicture {
    const char* path;
    int32_t* handle;
};

// Path and handle are tied only by standing in the same row: with two handles swapped the table
// still compiles, but each shows the other's picture.
const InterfacePicture interface_pictures[] = {
    {".\\files\\bakboard.png", &img_bakboard},
    {".\\fx\\hexes.png", &img_hexes},
    {".\\fx\\dash.png", &img_dash},
    {".\\fx\\select.png", &img_select},
    {".\\fx\\select2.png", &img_select2},
    {".\\fx\\used.png", &img_used},
    {".\\fx\\mov.png", &img_mov},
    {".\\fx\\shoot.png", &img_shoot},
    {".\\fx\\fight.png", &img_fight},
    {".\\fx\\mov2.png", &img_mov2},
    {".\\fx\\shoot2.png", &img_shoot2},
    {".\\fx\\fight2.png", &img_fight2},
    {".\\fx\\box.png", &img_box},
    {".\\fx\\rally.png", &img_rally},
    {".\\fx\\rally2.png", &img_rally2},
    {".\\fx\\end.png", &img_end},
    {".\\fx\\next.png", &img_next},
    {".\\fx\\lostool.png", &img_lostool},
    {".\\fx\\rline.png", &img_rline},
    {".\\fx\\yline.png", &img_yline},
    {".\\fx\\wline.png", &img_wline},
};

// The file's code and the number in the handle's name differ in the twelve rows that borrow a
// picture: {101, &img_unit_113} reads sq101.png.
struct UnitPicture {
    int file_code;  // the code in the file name ".\files\sq<code>.png"
    int32_t* handle;
};

// The fresh codes 13..15 and the moved codes 33..35 have no files of their own: they show the
// pictures of codes 1 and 21, each loaded again into its own handle.
const UnitPicture unit_pictures[] = {
    {1, &img_unit_1},   {101, &img_unit_101}, {2, &img_unit_2},   {102, &img_unit_102},
    {3, &img_unit_3},   {103, &img_unit_103}, {4, &img_unit_4},   {104, &img_unit_104},
    {5, &img_unit_5},   {105, &img_unit_105}, {1, &img_unit_13},  {101, &img_unit_113},
    {1, &img_unit_14},  {101, &img_unit_114}, {1, &img_unit_15},  {101, &img_unit_115},
    {51, &img_unit_51}, {151, &img_unit_151}, {52, &img_unit_52}, {152, &img_unit_152},
    {53, &img_unit_53}, {153, &img_unit_153}, {54, &img_unit_54}, {154, &img_unit_154},
    {55, &img_unit_55}, {155, &img_unit_155}, {63, &img_unit_63}, {163, &img_unit_163},
    {64, &img_unit_64}, {164, &img_unit_164}, {65, &img_unit_65}, {165, &img_unit_165},
    {21, &img_unit_21}, {121, &img_unit_121}, {22, &img_unit_22}, {122, &img_unit_122},
    {23, &img_unit_23}, {123, &img_unit_123}, {24, &img_unit_24}, {124, &img_unit_124},
    {25, &img_unit_25}, {125, &img_unit_125}, {21, &img_unit_33}, {121, &img_unit_133},
    {21, &img_unit_34}, {121, &img_unit_134}, {21, &img_unit_35}, {121, &img_unit_135},
    {71, &img_unit_71}, {171, &img_unit_171}, {72, &img_unit_72}, {172, &img_unit_172},
    {73, &img_unit_73}, {173, &img_unit_173}, {74, &img_unit_74}, {174, &img_unit_174},
    {75, &img_unit_75}, {175, &img_unit_175}, {83, &img_unit_83}, {183, &img_unit_183},
    {84, &img_unit_84}, {184, &img_unit_184}, {85, &img_unit_85}, {185, &img_unit_185},
};

// Takes a std::string so that the literals of one table and the paths built from the other both
// fit.
int32_t load_picture(const std::string& path) {
    return handle_from_object(load_image(path, default_image_flags));
}

}  // namespace

// A further call loads every row again and overwrites the handles without looking at their former
// values.
void load_interface_pictures() {
    for (const InterfacePicture& picture : interface_pictures) {
        *picture.handle = load_picture(picture.path);
    }
}

void load_unit_pictures() {
    // std::to_string pads nothing, so code 1 asks for sq1.png and code 101 for sq101.png; the
    // files must be named without leading zeros.
    for (const UnitPicture& picture : unit_pictures) {
        *picture.handle = load_picture(".\\files\\sq" + std::to_string(picture.file_code) + ".png");
    }
}
