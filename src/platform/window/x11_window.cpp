#include "platform/window/x11_window.h"

#include <SDL_syswm.h>

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

Window own_window = 0;
ErrorHandler previous_handler = nullptr;
SetErrorHandler installed = nullptr;
bool window_gone = false;

int on_x_error(Display* x_display, XErrorEvent* error) {
    const XErrorVerdict verdict =
        judge_x_error(error->error_code, error->resourceid, own_window, window_gone);
    window_gone = verdict.window_gone;
    if (verdict.swallow) {
        return 0;
    }
    return previous_handler != nullptr ? previous_handler(x_display, error) : 0;
}

// Called as SDL takes the event in, before SDL itself answers it with requests that fail on a
// gone window.
int on_event(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg == nullptr ||
        event->syswm.msg->subsystem != SDL_SYSWM_X11) {
        return 1;
    }
    const XEvent& x_event = event->syswm.msg->msg.x11.event;
    if (own_window != 0 && x_event.type == DestroyNotify &&
        x_event.xdestroywindow.window == own_window) {
        window_gone = true;
    }
    return 1;
}

}  // namespace

// Errors about the window never end the game: an unknown window or drawable means it is gone,
// and every later error is about what hung on it (its graphics contexts, and windows SDL still
// asks about while it takes in the dead window's events). All else goes on to the handler
// before ours (SDL's, then Xlib's, which ends the process).
XErrorVerdict judge_x_error(int error_code, unsigned long resource, unsigned long own_window,
                            bool gone) {
    const bool ours = gone || (own_window != 0 && resource == own_window);
    const bool destroyed = ours && (error_code == BadWindow || error_code == BadDrawable);
    return {ours, gone || destroyed};
}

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
        SDL_AddEventWatch(on_event, nullptr);
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool x_window_gone() {
    return window_gone;
}
