/*
 * Checks what start-up does to the game's globals: which file fills which picture handle, in what
 * order, what is cleared and how many random numbers are drawn. One table of expected loads drives
 * the picture tests. The fixture first spoils every handle in it, a test then writes none, some or
 * all of the files into the empty temporary folder, and after start_up the handles are held
 * against the table. Files have to be in place before start_up, which does the loading. The last
 * test goes on into the main loop, to show what is still untouched when the game is left before a
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/images.h"
#include "shell_fixture.h"

namespace {

// One load: a file and the global that receives its handle. A file may stand in several rows, each
// with a handle of its own, as files/sq1.png does for units 1, 13, 14 and 15.
struct ExpectedLoad {
    const char* file;  // below the game folder
    // Points at the game's own global, so the fixture can spoil it and the tests can read what
    // start-up put there.
    int32_t* handle;
};

// The 85 loads in the order in which start-up must make them. Written out here on purpose,
// apart from the game's picture table (display/picture_table.h), so that a file, a handle or
// the order changed there fails here.
const std::vector<ExpectedLoad> expected_loads = {
    {"files/bakboard.png", &img_bakboard},
    {"fx/hexes.png", &img_hexes},
    {"fx/dash.png", &img_dash},
    {"fx/select.png", &img_select},
    {"fx/select2.png", &img_select2},
    {"fx/used.png", &img_used},
    {"fx/mov.png", &img_mov},
    {"fx/shoot.png", &img_shoot},
    {"fx/fight.png", &img_fight},
    {"fx/mov2.png", &img_mov2},
    {"fx/shoot2.png", &img_shoot2},
    {"fx/fight2.png", &img_fight2},
    {"fx/box.png", &img_box},
    {"fx/rally.png", &img_rally},
    {"fx/rally2.png", &img_rally2},
    {"fx/end.png", &img_end},
    {"fx/next.png", &img_next},
    {"fx/lostool.png", &img_lostool},
    {"fx/rline.png", &img_rline},
    {"fx/yline.png", &img_yline},
    {"fx/wline.png", &img_wline},
    {"files/sq1.png", &img_unit_1},
    {"files/sq101.png", &img_unit_101},
    {"files/sq2.png", &img_unit_2},
    {"files/sq102.png", &img_unit_102},
    {"files/sq3.png", &img_unit_3},
    {"files/sq103.png", &img_unit_103},
    {"files/sq4.png", &img_unit_4},
    {"files/sq104.png", &img_unit_104},
    {"files/sq5.png", &img_unit_5},
    {"files/sq105.png", &img_unit_105},
    {"files/sq1.png", &img_unit_13},
    {"files/sq101.png", &img_unit_113},
    {"files/sq1.png", &img_unit_14},
    {"files/sq101.png", &img_unit_114},
    {"files/sq1.png", &img_unit_15},
    {"files/sq101.png", &img_unit_115},
    {"files/sq51.png", &img_unit_51},
    {"files/sq151.png", &img_unit_151},
    {"files/sq52.png", &img_unit_52},
    {"files/sq152.png", &img_unit_152},
    {"files/sq53.png", &img_unit_53},
    {"files/sq153.png", &img_unit_153},
    {"files/sq54.png", &img_unit_54},
    {"files/sq154.png", &img_unit_154},
    {"files/sq55.png", &img_unit_55},
    {"files/sq155.png", &img_unit_155},
    {"files/sq63.png", &img_unit_63},
    {"files/sq163.png", &img_unit_163},
    {"files/sq64.png", &img_unit_64},
    {"files/sq164.png", &img_unit_164},
    {"files/sq65.png", &img_unit_65},
    {"files/sq165.png", &img_unit_165},
    {"files/sq21.png", &img_unit_21},
    {"files/sq121.png", &img_unit_121},
    {"files/sq22.png", &img_unit_22},
    {"files/sq122.png", &img_unit_122},
    {"files/sq23.png", &img_unit_23},
    {"files/sq123.png", &img_unit_123},
    {"files/sq24.png", &img_unit_24},
    {"files/sq124.png", &img_unit_124},
    {"files/sq25.png", &img_unit_25},
    {"files/sq125.png", &img_unit_125},
    {"files/sq21.png", &img_unit_33},
    {"files/sq121.png", &img_unit_133},
    {"files/sq21.png", &img_unit_34},
    {"files/sq121.png", &img_unit_134},
    {"files/sq21.png", &img_unit_35},
    {"files/sq121.png", &img_unit_135},
    {"files/sq71.png", &img_unit_71},
    {"files/sq171.png", &img_unit_171},
    {"files/sq72.png", &img_unit_72},
    {"files/sq172.png", &img_unit_172},
    {"files/sq73.png", &img_unit_73},
    {"files/sq173.png", &img_unit_173},
    {"files/sq74.png", &img_unit_74},
    {"files/sq174.png", &img_unit_174},
    {"files/sq75.png", &img_unit_75},
    {"files/sq175.png", &img_unit_175},
    {"files/sq83.png", &img_unit_83},
    {"files/sq183.png", &img_unit_183},
    {"files/sq84.png", &img_unit_84},
    {"files/sq184.png", &img_unit_184},
    {"files/sq85.png", &img_unit_85},
    {"files/sq185.png", &img_unit_185},
};

// A 1 x 1 white RGBA picture.
const unsigned char tiny_png[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03, 0xfd, 0xfb, 0x5e, 0x6b, 0x2b,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

class StartUpTest : public ShellTest {
  protected:
    // The base constructor has already reset the game and its pictures, so these values are
    // written last and stay until start_up replaces them.
    StartUpTest() {
        // A value that no load gives, so that a handle start-up forgets shows.
        for (const ExpectedLoad& load : expected_loads) {
            *load.handle = -7;
        }
    }

    void write_picture(const std::string& file) {
        // The length is passed because the picture holds zero bytes: a string built from the
        // pointer alone would end at the first one, after 8 bytes.
        folder.write(file, std::string(reinterpret_cast<const char*>(tiny_png), sizeof tiny_png));
    }
};

TEST_F(StartUpTest, WithoutPictureFilesEveryHandleIsZero) {
    // A unit and an acted mark are left on the board on purpose, so that the zeros expected after
    // start_up show that it clears both.
    unit_board[5][5][1] = 3;
    acted_flag(5, 5) = 1;
    start_up();
    // Keeps the table itself complete: a row lost from it would otherwise just go unchecked.
    ASSERT_EQ(expected_loads.size(), 85u);
    for (const ExpectedLoad& load : expected_loads) {
        // 0 is the handle of a picture that could not be loaded; a -7 here would mean that
        // start-up never assigned it.
        EXPECT_EQ(*load.handle, 0) << load.file;
    }
    EXPECT_EQ(unit_board[5][5][1], 0);
    EXPECT_EQ(acted_flag(5, 5), 0);
    // The one discarded draw between the interface and the unit pictures.
    EXPECT_EQ(random_state(), state_after(random_start_state, 1));
    // Start-up presents nothing on the screen; flips come only with the main loop.
    EXPECT_EQ(headless_flip_count(), 0);
}

TEST_F(StartUpTest, LoadsEveryPictureInItsOrder) {
    for (const ExpectedLoad& load : expected_loads) {
        write_picture(load.file);
    }
    start_up();
    // The loop below checks steps only, so the first handle has to be shown to be a real one here.
    ASSERT_GT(*expected_loads[0].handle, 0);
    // Every load gives a new handle, one up from the last.
    for (std::size_t i = 1; i < expected_loads.size(); ++i) {
        // Repeated files count as well. If the board picture gets handle 1, files/sq1.png gets 22
        // as the 22nd load and 32 as the 32nd, so loading must not hand back the earlier handle.
        EXPECT_EQ(*expected_loads[i].handle, *expected_loads[i - 1].handle + 1)
            << "load " << i + 1 << ": " << expected_loads[i].file;
    }
}

TEST_F(StartUpTest, CodesWithoutFilesOfTheirOwnShareFour) {
    for (const char* file :
         {"files/sq1.png", "files/sq101.png", "files/sq21.png", "files/sq121.png"}) {
        write_picture(file);
    }
    start_up();
    int loaded = 0;
    for (const ExpectedLoad& load : expected_loads) {
        // Held as a std::string so that == compares the text; on two plain char pointers it would
        // compare addresses.
        const std::string file = load.file;
        const bool shared = file == "files/sq1.png" || file == "files/sq101.png" ||
                            file == "files/sq21.png" || file == "files/sq121.png";
        if (shared) {
            EXPECT_GT(*load.handle, 0) << file;
            ++loaded;
        } else {
            EXPECT_EQ(*load.handle, 0) << file;
        }
    }
    // Four files with four handles each: files/sq21.png, for example, serves units 21, 33, 34 and
    // 35.
    EXPECT_EQ(loaded, 16);
}

TEST_F(StartUpTest, EscapeBeforeTheFirstFrameRunsNoFrame) {
    // Would put unit 5 in layer 1 of hex (5, 5), the cell checked below, if the scenario were
    // read.
    folder.write("files/scenario.txt", "05051005\n");
    start_up();
    play("1 escape\n");
    EXPECT_EQ(headless_frame_count(), 0);
    EXPECT_EQ(headless_flip_count(), 0);
    EXPECT_EQ(unit_board[5][5][1], 0);
    // Still pending, because the scenario is read by the main loop's first frame and not by
    // start_up.
    EXPECT_EQ(scenario_pending, 1);
    // Only start-up's own draw was made; a frame would have drawn further numbers.
    EXPECT_EQ(random_state(), state_after(random_start_state, 1));
}

}  // namespace
