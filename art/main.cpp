// make_art GAME_DIR: draws every picture the game loads into GAME_DIR/files and GAME_DIR/fx.
// Which files those are comes from the game's picture table; this file says only how each
// one looks.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "board.h"
#include "buttons.h"
#include "display/picture_table.h"
#include "overlays.h"
#include "panel.h"
#include "units.h"

namespace {

// How the picture loaded into each interface handle is drawn.
struct Drawing {
    // The address of the game's handle variable, used here purely as a key: it is compared and
    // never read through.
    const int32_t* handle;
    // A plain function pointer, so the lambdas in the table below cannot capture anything; their
    // colours and labels are written inside them.
    Image (*draw)();
};

// Entries may stand in any order, but a handle listed twice would get its first entry. A handle
// the game loads without an entry here makes main report it and exit with 1.
const Drawing interface_drawings[] = {
    {&img_bakboard, draw_battlefield},
    {&img_hexes, draw_hex_grid},
    {&img_dash, draw_panel},
    {&img_box, draw_lit_slot},
    {&img_select,
     [] {
         return draw_hex_frame(Colour{255, 224, 64});
     }},
    {&img_select2,
     [] {
         return draw_hex_frame(Colour{236, 64, 200});
     }},
    {&img_used, draw_acted_mark},
    {&img_wline,
     [] {
         return draw_zone_line(Colour{184, 70, 52});
     }},
    {&img_rline,
     [] {
         return draw_zone_line(Colour{200, 48, 40});
     }},
    {&img_yline,
     [] {
         return draw_zone_line(Colour{236, 204, 60});
     }},
    {&img_lostool, draw_plain_tile},
    {&img_mov, [] { return draw_button("Move", ButtonLook::plain); }},
    {&img_mov2, [] { return draw_button("Move", ButtonLook::lit); }},
    {&img_rally, [] { return draw_button("Rally", ButtonLook::plain); }},
    {&img_rally2, [] { return draw_button("Rally", ButtonLook::lit); }},
    {&img_shoot, [] { return draw_button("Shoot", ButtonLook::plain); }},
    {&img_shoot2, [] { return draw_button("Shoot", ButtonLook::lit); }},
    {&img_fight, [] { return draw_button("Fight", ButtonLook::plain); }},
    {&img_fight2, [] { return draw_button("Fight", ButtonLook::lit); }},
    {&img_next, [] { return draw_button("Next", ButtonLook::next); }},
    {&img_end, [] { return draw_button("End", ButtonLook::end); }},
};

// Searches by address and returns null for a handle with no entry, so the caller must test the
// result before calling draw.
const Drawing* drawing_of(const int32_t* handle) {
    for (const Drawing& drawing : interface_drawings) {
        if (drawing.handle == handle) {
            return &drawing;
        }
    }
    return nullptr;
}

// A failed write is reported here and passed back as false, not fatal, so main can go on with the
// remaining pictures.
bool save(const std::string& game_dir, const std::string& load_path, const Image& image) {
    const std::string path = game_dir + "/" + path_in_game_folder(load_path);
    if (!write_png(path, image)) {
        std::fprintf(stderr, "make_art: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_art GAME_DIR\n");
        return 2;
    }
    const std::string game_dir = argv[1];
    bool ok = true;
    for (const InterfacePictureLoad& picture : interface_picture_loads) {
        const Drawing* drawing = drawing_of(picture.handle);
        if (drawing == nullptr) {
            std::fprintf(stderr, "make_art: nothing draws %s\n", picture.path);
            ok = false;
            continue;
        }
        // The &= evaluates its right side even when ok is already false, so every later picture is
        // still drawn after a failure; with && it would be skipped.
        ok &= save(game_dir, picture.path, drawing->draw());
    }
    // Several handles share a file; each file is drawn once.
    std::set<int> drawn;
    for (const UnitPictureLoad& picture : unit_picture_loads) {
        // The second member is true only when the code was not yet in the set, so if three handles
        // share file code 1, just the first draws and writes it.
        if (drawn.insert(picture.file_code).second) {
            ok &= save(game_dir, unit_picture_path(picture.file_code),
                       draw_counter(look_of_code(picture.file_code)));
        }
    }
    return ok ? 0 : 1;
}
