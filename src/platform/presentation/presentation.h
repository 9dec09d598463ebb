#pragma once
// How the frame reaches the window. A real GPU keeps SDL's accelerated renderer; a software
// GL (Mesa's llvmpipe, softpipe, swrast) costs more CPU, memory and threads than SDL's own
// software renderer drawing straight into the window, so it is passed over, as is a machine
// with no accelerated renderer at all. What the user asks of SDL still wins.
#include <functional>
#include <string>
#include <vector>

struct PresentationFacts {
    std::string render_driver_hint;           // SDL_RENDER_DRIVER, "" when not given
    std::string framebuffer_hint;             // SDL_FRAMEBUFFER_ACCELERATION, "" when not given
    std::vector<std::string> render_drivers;  // the renderers this SDL offers
};

// What SDL's accelerated renderer turns out to be on this machine.
struct AcceleratedRenderer {
    std::string name;         // SDL's renderer name, "" when none could be made
    std::string gl_renderer;  // GL_RENDERER for the OpenGL renderers
};

struct Presentation {
    std::string renderer;  // the render driver to ask SDL for
    // SDL_FRAMEBUFFER_ACCELERATION to set to "0": the software renderer's window surface
    // then goes to the window without GL. Never where the user set it.
    bool framebuffer_without_gl = false;
};

bool is_software_gl(const std::string& gl_renderer);

// Whether the user's settings leave the choice open, so that choose_presentation asks its probe.
bool presentation_needs_probe(const PresentationFacts& facts);
// probe is asked only when the user's settings leave the choice open.
Presentation choose_presentation(const PresentationFacts& facts,
                                 const std::function<AcceleratedRenderer()>& probe);
