/*
 * Settles on a render driver from the user's hint or, without a usable one, from the probe's
 * answer. Both presentation_needs_probe and choose_presentation go by asked_driver, so for the
 * same facts the probe is called exactly when the first returns true.
 */
#include "platform/presentation/presentation.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lower(std::string text) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* const software_renderer = "software";

Presentation software(const PresentationFacts& facts) {
    // Any value in the hint, "1" as much as "0", leaves the flag false.
    return {software_renderer, facts.framebuffer_hint.empty()};
}

// The render driver the user asked for, as SDL names it; "" when none was asked for, or one
// SDL does not know, which is passed over as if none were given.
std::string asked_driver(const PresentationFacts& facts) {
    const std::string asked = lower(facts.render_driver_hint);
    for (const std::string& driver : facts.render_drivers) {
        if (!asked.empty() && lower(driver) == asked) {
            // The list's own spelling is returned, so the exact comparison with software_renderer
            // holds however the user wrote it.
            return driver;
        }
    }
    return "";
}

}  // namespace

bool is_software_gl(const std::string& gl_renderer) {
    const std::string name = lower(gl_renderer);
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(rasteriser) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool presentation_needs_probe(const PresentationFacts& facts) {
    return asked_driver(facts).empty();
}

Presentation choose_presentation(const PresentationFacts& facts,
                                 const std::function<AcceleratedRenderer()>& probe) {
    const std::string driver = asked_driver(facts);
    if (!driver.empty()) {
        return driver == software_renderer ? software(facts) : Presentation{driver, false};
    }
    const AcceleratedRenderer accelerated = probe();
    // An accelerated renderer with no GL string is kept, as an empty string matches no rasteriser.
    if (accelerated.name.empty() || accelerated.name == software_renderer ||
        is_software_gl(accelerated.gl_renderer)) {
        return software(facts);
    }
    return {accelerated.name, false};
}
