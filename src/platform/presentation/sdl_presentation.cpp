/*
 * Joins the choice of renderer, the work each frame needs, the two ways to the window and the
 * pace. start_sdl_presentation gathers the facts that create_sdl_renderer decides from, so it has
 * to run first. For each frame the presenter names the work: a software renderer takes it to the
 * window surface, while another renderer, or a window without a usable surface, goes through the
 * texture. Window events are noted in that same presenter, between frames.
 */
#include "platform/presentation/sdl_presentation.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/presentation/frame_presenter.h"
#include "platform/presentation/pacer.h"
#include "platform/presentation/present_stats.h"
#include "platform/presentation/presentation.h"
#include "platform/presentation/renderer_probe.h"
#include "platform/presentation/window_surface.h"
#include "platform/raster/raster.h"

namespace {

PresentationFacts facts;
Presentation presentation;
FramePresenter presenter;
// Vsync is not everywhere, and an unchanged frame is not presented at all: the pacer keeps
// the display's pace.
Pacer pacer{display_period};

// In bytes, as SDL counts a pitch. It serves for a part of the frame too, since the part's rows
// lie a whole frame row apart.
constexpr int frame_pitch = screen_width * static_cast<int>(sizeof(uint32_t));

// SDL does not promise what the back buffer holds after a present, so it is cleared and drawn in
// full each time.
void show(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

// A renderer of its own (a GPU's): the texture takes the rows that changed, the renderer
// scales the whole frame again.
void present_through_renderer(FramePresenter::Work work, SDL_Renderer* renderer,
                              SDL_Texture* texture) {
    switch (work) {
        case FramePresenter::Work::upload:
            SDL_UpdateTexture(texture, nullptr, presented_pixels(), frame_pitch);
            break;
        case FramePresenter::Work::upload_changes:
            for (const FrameArea& area : presented_changed_areas()) {
                // right and bottom lie just outside the area: left 16 and right 32 make a width of
                // 16. The source pointer has to start at the area's own first pixel, as SDL
                // applies the rectangle to the texture alone.
                const SDL_Rect rect{area.left, area.top, area.right - area.left,
                                    area.bottom - area.top};
                SDL_UpdateTexture(texture, &rect,
                                  presented_pixels() +
                                      static_cast<std::size_t>(area.top) * screen_width + area.left,
                                  frame_pitch);
            }
            break;
        // The texture already holds the frame, so no pixels are sent.
        case FramePresenter::Work::repaint:
        case FramePresenter::Work::nothing:
            break;
    }
    show(renderer, texture);
}

// A failed query counts as not software, which sends the frame through the texture.
bool is_software_renderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
           std::strcmp(info.name, "software") == 0;
}

}  // namespace

void start_sdl_presentation() {
    present_stats_start();
    facts = sdl_presentation_facts();
    if (presentation_needs_probe(facts)) {
        start_renderer_probe();
    }
}

SDL_Renderer* create_sdl_renderer(SDL_Window* window) {
    presentation = choose_presentation(facts, renderer_probe_answer);
    // SDL reads this hint when it makes the window's surface, so it has to be set before the first
    // one is asked for.
    if (presentation.framebuffer_without_gl) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const Uint32 flags = presentation.renderer == "software"
                             ? SDL_RENDERER_SOFTWARE
                             : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        // SDL_CreateRenderer takes a driver's index, not its name, so the name is looked up here.
        // If creation fails, the search runs on to its end and the fallbacks below take over.
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && presentation.renderer == info.name) {
            if (SDL_Renderer* renderer = SDL_CreateRenderer(window, i, flags)) {
                return renderer;
            }
        }
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Some drivers offer only a software renderer.
    return renderer != nullptr ? renderer : SDL_CreateRenderer(window, -1, 0);
}

void note_sdl_window_event(const SDL_Event& event) {
    // Either event means that contents held by the renderer may be lost; a repaint through the
    // texture sends no pixels and could not restore them.
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        presenter.forget();
        return;
    }
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            presenter.repaint();
            break;
        default:
            break;
    }
}

SDL_Texture* create_sdl_frame_texture(SDL_Renderer* renderer, SDL_Window* window) {
    // In the window's own layout the frame goes to it without a conversion; the raster's
    // pixels are opaque, so one with or without alpha takes them as they are.
    const Uint32 window_format = SDL_GetWindowPixelFormat(window);
    const Uint32 format =
        window_format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING,
                                             screen_width, screen_height);
    if (texture != nullptr) {
        // The frame replaces what lies beneath it, whatever the alpha bytes hold.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    return texture;
}

void present_sdl_frame(SDL_Renderer* renderer, SDL_Texture* texture) {
    present_stats_flip();
    if (texture != nullptr) {
        const FramePresenter::Work work = presenter.next(presented_frame_changed());
        if (work == FramePresenter::Work::repaint) {
            present_stats_repaint();
        } else if (work != FramePresenter::Work::nothing) {
            present_stats_upload();
        }
        // The surface is asked for even when there is nothing to do: it is then left untouched,
        // and a true result keeps the texture path out as well.
        if (!is_software_renderer(renderer) ||
            !present_to_window_surface(work, SDL_RenderGetWindow(renderer))) {
            if (work != FramePresenter::Work::nothing) {
                // The texture may have missed frames that went to the window surface.
                present_through_renderer(
                    work == FramePresenter::Work::upload_changes && window_surface_used()
                        ? FramePresenter::Work::upload
                        : work,
                    renderer, texture);
            }
        }
    }
    // Reached without a texture and for an unchanged frame too, so a flip that shows nothing still
    // keeps the pace.
    pacer.wait();
}

void finish_sdl_presentation() {
    present_stats_report();
    // Presenter, pace and surface state go back to their beginnings for a later start. The facts
    // and the choice need no reset: start_sdl_presentation and create_sdl_renderer overwrite them.
    presenter = FramePresenter{};
    pacer = Pacer{display_period};
    forget_window_surface();
}
