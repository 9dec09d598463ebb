#pragma once
// Every picture the game loads: its file, its handle and its place in the load order, each
// written here once. Start-up loads from it, the display's reset clears its handles, the
// picture generator draws its files and the tests read it. Plain data: the generator includes
// it without linking the game.
#include <array>
#include <cstdint>
#include <string>

#include "display/images.h"

struct InterfacePictureLoad {
    const char* path;  // relative to the game folder, with the game's '\' separators
    int32_t* handle;
};

// The board and the 20 interface pictures, loads 1 to 21.
inline constexpr std::array<InterfacePictureLoad, 21> interface_picture_loads = {{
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
}};

struct UnitPictureLoad {
    int code;       // the unit code the handle is named after
    int file_code;  // the code in the file's name, see unit_picture_path
    int32_t* handle;
};

// The 64 unit pictures, loads 22 to 85, a code of the player's and its computer twin a line.
// The fresh codes 13..15 and the moved codes 33..35 have no files of their own: they show the
// pictures of codes 1 and 21, each loaded again into its own handle.
// clang-format off
inline constexpr std::array<UnitPictureLoad, 64> unit_picture_loads = {{
    {1, 1, &img_unit_1},    {101, 101, &img_unit_101},
    {2, 2, &img_unit_2},    {102, 102, &img_unit_102},
    {3, 3, &img_unit_3},    {103, 103, &img_unit_103},
    {4, 4, &img_unit_4},    {104, 104, &img_unit_104},
    {5, 5, &img_unit_5},    {105, 105, &img_unit_105},
    {13, 1, &img_unit_13},  {113, 101, &img_unit_113},
    {14, 1, &img_unit_14},  {114, 101, &img_unit_114},
    {15, 1, &img_unit_15},  {115, 101, &img_unit_115},
    {51, 51, &img_unit_51}, {151, 151, &img_unit_151},
    {52, 52, &img_unit_52}, {152, 152, &img_unit_152},
    {53, 53, &img_unit_53}, {153, 153, &img_unit_153},
    {54, 54, &img_unit_54}, {154, 154, &img_unit_154},
    {55, 55, &img_unit_55}, {155, 155, &img_unit_155},
    {63, 63, &img_unit_63}, {163, 163, &img_unit_163},
    {64, 64, &img_unit_64}, {164, 164, &img_unit_164},
    {65, 65, &img_unit_65}, {165, 165, &img_unit_165},
    {21, 21, &img_unit_21}, {121, 121, &img_unit_121},
    {22, 22, &img_unit_22}, {122, 122, &img_unit_122},
    {23, 23, &img_unit_23}, {123, 123, &img_unit_123},
    {24, 24, &img_unit_24}, {124, 124, &img_unit_124},
    {25, 25, &img_unit_25}, {125, 125, &img_unit_125},
    {33, 21, &img_unit_33}, {133, 121, &img_unit_133},
    {34, 21, &img_unit_34}, {134, 121, &img_unit_134},
    {35, 21, &img_unit_35}, {135, 121, &img_unit_135},
    {71, 71, &img_unit_71}, {171, 171, &img_unit_171},
    {72, 72, &img_unit_72}, {172, 172, &img_unit_172},
    {73, 73, &img_unit_73}, {173, 173, &img_unit_173},
    {74, 74, &img_unit_74}, {174, 174, &img_unit_174},
    {75, 75, &img_unit_75}, {175, 175, &img_unit_175},
    {83, 83, &img_unit_83}, {183, 183, &img_unit_183},
    {84, 84, &img_unit_84}, {184, 184, &img_unit_184},
    {85, 85, &img_unit_85}, {185, 185, &img_unit_185},
}};
// clang-format on

// ".\files\sq" and the code in decimal, such as ".\files\sq21.png".
inline std::string unit_picture_path(int file_code) {
    return ".\\files\\sq" + std::to_string(file_code) + ".png";
}

// A load path as a path below the game folder with '/' separators, such as "fx/hexes.png":
// how the generator and the tests name the file on this system.
inline std::string path_in_game_folder(const std::string& load_path) {
    std::string path = load_path.rfind(".\\", 0) == 0 ? load_path.substr(2) : load_path;
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}
