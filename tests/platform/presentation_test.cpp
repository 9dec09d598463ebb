/*
 * Runs choose_presentation over a table of user hints and reported renderers. For each row it
 * builds the facts, passes a callback that stands for the probe, and compares the chosen renderer,
 * the framebuffer setting and whether the callback ran. A second test pins down which GL renderer
 * names count as software.
 */
#include "platform/presentation/presentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Offered in every case. A hint is matched against this list without regard to case, so
// "OpenGLES2" gives "opengles2", while a name that is not here falls through to the probe.
const std::vector<std::string> debian_drivers = {"opengl", "opengles2", "opengles", "software"};

struct Case {
    const char* what;
    std::string render_driver_hint;
    std::string framebuffer_hint;
    // What the probe callback answers; left empty in rows where it must not be called.
    AcceleratedRenderer accelerated;
    bool probed;
    std::string renderer;
    bool framebuffer_without_gl;
};

TEST(Presentation, ChosenFromWhatSdlReportsAndWhatTheUserAsked) {
    const std::vector<Case> cases = {
        {"a real GPU keeps GL",
         "",
         "",
         {"opengl", "Mesa Intel(R) UHD Graphics 620"},
         true,
         "opengl",
         false},
        {"llvmpipe goes without GL",
         "",
         "",
         {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)"},
         true,
         "software",
         true},
        {"softpipe too", "", "", {"opengles2", "softpipe"}, true, "software", true},
        {"and swrast", "", "", {"opengl", "Gallium 0.4 on SWRAST"}, true, "software", true},
        {"no accelerated renderer", "", "", {"", ""}, true, "software", true},
        {"SDL's software renderer is all there is",
         "",
         "",
         {"software", ""},
         true,
         "software",
         true},
        {"the user's renderer wins", "opengl", "", {}, false, "opengl", false},
        {"named in any case", "OpenGLES2", "", {}, false, "opengles2", false},
        {"the user's software renderer, straight to the window",
         "software",
         "",
         {},
         false,
         "software",
         true},
        {"the user's framebuffer setting wins", "software", "1", {}, false, "software", false},
        {"and wins on llvmpipe", "", "opengl", {"opengl", "llvmpipe"}, true, "software", false},
        {"a renderer SDL does not have is passed over",
         "vulkan-of-the-future",
         "",
         {"opengl", "AMD Radeon RX 6600"},
         true,
         "opengl",
         false},
    };
    for (const Case& c : cases) {
        bool probed = false;
        const PresentationFacts facts{c.render_driver_hint, c.framebuffer_hint, debian_drivers};
        // The flag is set only inside the callback, so a choice that probes needlessly, or decides
        // without a needed probe, fails even if its result is right.
        const Presentation chosen = choose_presentation(facts, [&] {
            probed = true;
            return c.accelerated;
        });
        EXPECT_EQ(presentation_needs_probe(facts), c.probed) << c.what;
        EXPECT_EQ(chosen.renderer, c.renderer) << c.what;
        EXPECT_EQ(chosen.framebuffer_without_gl, c.framebuffer_without_gl) << c.what;
        EXPECT_EQ(probed, c.probed) << c.what;
    }
}

TEST(Presentation, SoftwareGlIsKnownByItsRendererName) {
    for (const char* name :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "SWRAST", "Software Rasterizer"}) {
        EXPECT_TRUE(is_software_gl(name)) << name;
    }
    // The empty name is not software GL, although an empty probe result in the table above still
    // leads to the software renderer.
    for (const char* name : {"NVIDIA GeForce RTX 3060/PCIe/SSE2", "Mesa Intel(R) Xe Graphics",
                             "AMD Radeon RX 6600 (radeonsi, navi23)", ""}) {
        EXPECT_FALSE(is_software_gl(name)) << name;
    }
}

}  // namespace
