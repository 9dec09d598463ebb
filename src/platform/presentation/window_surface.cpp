/*
 * Scales the frame into SDL's window surface and passes on to the window system just the parts
 * that were drawn. One file-wide state remembers the surface and size the letterbox was last
 * fitted to; when either differs, the changed areas no longer suffice and the whole window is
 * painted. Pixels and changed areas are read from the raster during the call, so both must still
 * belong to the frame being shown.
 */
#include "platform/presentation/window_surface.h"

#include <vector>

#include "platform/presentation/letterbox.h"
#include "platform/raster/raster.h"

namespace {

struct WindowSurface {
    Letterbox letterbox;
    // A surface made afresh holds nothing of the frames before.
    const SDL_Surface* surface = nullptr;
    // No surface has this size, so the first frame drawn fits the letterbox and paints everything.
    int width = -1;
    int height = -1;
    std::vector<uint32_t> scratch;  // for a window of another pixel layout
    std::vector<SDL_Rect> rects;
};

WindowSurface window_surface;
bool used = false;

// Both layouts are 32 bits wide with red, green and blue in the same places, so the letterbox can
// write into them directly.
bool takes_frame_pixels(const SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// `part` of the viewport, scaled into the surface.
void scale_part(SDL_Surface& surface, const WindowRect& part) {
    Letterbox& letterbox = window_surface.letterbox;
    if (takes_frame_pixels(surface)) {
        // SDL counts the pitch in bytes, the letterbox in pixels: 2560 bytes are 640 pixels.
        letterbox.scale(presented_pixels(), part, static_cast<uint32_t*>(surface.pixels),
                        surface.pitch / static_cast<int>(sizeof(uint32_t)));
        return;
    }
    const WindowRect& view = letterbox.viewport();
    std::vector<uint32_t>& scratch = window_surface.scratch;
    scratch.resize(static_cast<std::size_t>(part.width) * part.height);
    // The scratch pixels stand for the part's window pixels.
    uint32_t* origin = scratch.data() - static_cast<std::ptrdiff_t>(view.y + part.y) * part.width -
                       (view.x + part.x);
    // With the view at 0,60 and a part 100 wide at 10,20, window pixel 10,80 is origin + 80 * 100
    // + 10, which is scratch[0].
    letterbox.scale(presented_pixels(), part, origin, part.width);
    Uint8* target = static_cast<Uint8*>(surface.pixels) +
                    static_cast<std::ptrdiff_t>(view.y + part.y) * surface.pitch +
                    (view.x + part.x) * surface.format->BytesPerPixel;
    SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_ARGB8888, scratch.data(),
                      part.width * static_cast<int>(sizeof(uint32_t)), surface.format->format,
                      target, surface.pitch);
}

}  // namespace

bool present_to_window_surface(FramePresenter::Work work, SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || surface->format->BytesPerPixel < 2) {
        return false;
    }
    // Set ahead of the early return, so a call with nothing to draw counts too.
    used = true;
    if (work == FramePresenter::Work::nothing) {
        return true;
    }
    WindowSurface& state = window_surface;
    bool whole = work != FramePresenter::Work::upload_changes;
    if (surface != state.surface || surface->w != state.width || surface->h != state.height) {
        state.surface = surface;
        state.width = surface->w;
        state.height = surface->h;
        state.letterbox.resize(surface->w, surface->h);
        whole = true;
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_LockSurface(surface);
    }
    const WindowRect& view = state.letterbox.viewport();
    state.rects.clear();
    if (whole) {
        // Black goes over the whole surface first, as the scaling below covers the viewport and
        // not the bars.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        scale_part(*surface, {0, 0, view.width, view.height});
    } else {
        for (const FrameArea& area : presented_changed_areas()) {
            const WindowRect part = state.letterbox.window_area(area);
            // An empty part has nothing to scale and would only add an empty rectangle to the
            // list.
            if (part.width > 0) {
                scale_part(*surface, part);
                // Parts count from the viewport's corner, SDL's rectangles from the window's: a
                // part at x 10 in a view at x 40 is sent as 50.
                state.rects.push_back({view.x + part.x, view.y + part.y, part.width, part.height});
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    if (whole) {
        SDL_UpdateWindowSurface(window);
    } else if (!state.rects.empty()) {
        SDL_UpdateWindowSurfaceRects(window, state.rects.data(),
                                     static_cast<int>(state.rects.size()));
    }
    return true;
}

bool window_surface_used() {
    return used;
}

void forget_window_surface() {
    window_surface = WindowSurface{};
    used = false;
}
