/*
 * Forwards each platform call to one backend: the installed one, or the headless one while none is
 * installed. The choice is made afresh on every call.
 */
#include "platform/platform.h"

#include <cstdlib>

#include "platform/backend.h"
#include "platform/raster/raster.h"

namespace {

const Backend* installed = nullptr;

const Backend& active() {
    return installed != nullptr ? *installed : headless_backend();
}

}  // namespace

void install_backend(const Backend& backend) {
    // Only the address is kept, so the backend must outlive every later platform call.
    installed = &backend;
}

void start_platform() {
    active().start();
}

int open_graphics(int width, int height, int depth, int rate, int flags) {
    return active().open(width, height, depth, rate, flags);
}

void flip_screen(int sync) {
    present_raster();
    active().present(sync);
}

int mouse_x() {
    return active().mouse_x();
}

int mouse_y() {
    return active().mouse_y();
}

int mouse_down(int button) {
    return active().mouse_down(button);
}

void wait_for_release(int button) {
    active().wait_for_release(button);
}

int key_hit(int key) {
    return active().key_hit(key);
}

void end_program() {
    active().finish();
    std::exit(0);
}
