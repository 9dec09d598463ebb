// make_art GAME_DIR: draws every picture the game loads into GAME_DIR/files and GAME_DIR/fx.
#include <cstdio>
#include <string>

#include "board.h"
#include "buttons.h"
#include "overlays.h"
#include "panel.h"
#include "units.h"

namespace {

// Names the failed file on stderr and passes the failure on, leaving the caller to decide whether
// to continue.
bool save(const std::string& path, const Image& image) {
    if (!write_png(path, image)) {
        std::fprintf(stderr, "make_art: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Returns 0 when all pictures were written, 1 if any failed and 2 for wrong arguments. The files
// and fx directories must already exist, as nothing here creates them.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_art GAME_DIR\n");
        return 2;
    }
    const std::string files = std::string(argv[1]) + "/files/";
    const std::string fx = std::string(argv[1]) + "/fx/";
    bool ok = true;
    // Unlike &&, &= still calls save after an earlier failure, so one run reports each file that
    // cannot be written.
    ok &= save(files + "bakboard.png", draw_battlefield());
    ok &= save(fx + "hexes.png", draw_hex_grid());
    ok &= save(fx + "dash.png", draw_panel());
    ok &= save(fx + "box.png", draw_lit_slot());
    ok &= save(fx + "select.png", draw_hex_frame(Colour{255, 224, 64}));
    ok &= save(fx + "select2.png", draw_hex_frame(Colour{236, 64, 200}));
    ok &= save(fx + "used.png", draw_acted_mark());
    ok &= save(fx + "wline.png", draw_zone_line(Colour{184, 70, 52}));
    ok &= save(fx + "rline.png", draw_zone_line(Colour{200, 48, 40}));
    ok &= save(fx + "yline.png", draw_zone_line(Colour{236, 204, 60}));
    ok &= save(fx + "lostool.png", draw_plain_tile());

    // Pairs a file name with a label and a look. The four actions have two files each, the lit one
    // ending in 2, while Next and End have a single look.
    struct ButtonFile {
        const char* name;
        const char* label;
        ButtonLook look;
    };
    const ButtonFile buttons[] = {
        {"mov", "Move", ButtonLook::plain},    {"mov2", "Move", ButtonLook::lit},
        {"rally", "Rally", ButtonLook::plain}, {"rally2", "Rally", ButtonLook::lit},
        {"shoot", "Shoot", ButtonLook::plain}, {"shoot2", "Shoot", ButtonLook::lit},
        {"fight", "Fight", ButtonLook::plain}, {"fight2", "Fight", ButtonLook::lit},
        {"next", "Next", ButtonLook::next},    {"end", "End", ButtonLook::end},
    };
    for (const ButtonFile& b : buttons) {
        ok &= save(fx + b.name + ".png", draw_button(b.label, b.look));
    }

    // The code goes into the file name and also selects the look, so sq files follow the list of
    // codes without a table here.
    for (int code : codes_with_pictures()) {
        ok &= save(files + "sq" + std::to_string(code) + ".png", draw_counter(look_of_code(code)));
    }
    return ok ? 0 : 1;
}
