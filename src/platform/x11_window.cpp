#include "platform/x11_window.h"

#include <SDL_syswm.h>

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

Window own_window = 0;
ErrorHandler previous_handler = nullptr;
SetErrorHandler installed = nullptr;
bool window_gone = false;

// Once the window is gone every later error is about what hung on it; all else goes on to
// the handler before ours (SDL's, then Xlib's, which ends the process).
int on_x_error(Display* x_display, XErrorEvent* error) {
    if (window_gone || (own_window != 0 && error->resourceid == own_window)) {
        window_gone = true;
        return 0;
    }
    return previous_handler != nullptr ? previous_handler(x_display, error) : 0;
}

}  // namespace

void watch_x_window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // SDL has Xlib loaded already; the game does not link it.
    void* xlib = SDL_LoadObject("libX11.so.6");
    const auto set_handler =
        xlib != nullptr
            ? reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(xlib, "XSetErrorHandler"))
            : nullptr;
    if (set_handler == nullptr) {
        return;
    }
    own_window = info.info.x11.window;
    window_gone = false;
    if (set_handler != installed) {
        previous_handler = set_handler(on_x_error);
        installed = set_handler;
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void note_x_event(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return;
    }
    const XEvent& x_event = event.syswm.msg->msg.x11.event;
    if (own_window != 0 && x_event.type == DestroyNotify &&
        x_event.xdestroywindow.window == own_window) {
        window_gone = true;
    }
}

bool x_window_gone() {
    return window_gone;
}
