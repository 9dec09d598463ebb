#include "platform/presentation/sdl_presentation.h"

#include <cstdint>

#include "platform/presentation/frame_presenter.h"
#include "platform/presentation/pacer.h"
#include "platform/presentation/present_stats.h"
#include "platform/presentation/presentation.h"
#include "platform/presentation/renderer_probe.h"
#include "platform/raster/raster.h"

namespace {

PresentationFacts facts;
Presentation presentation;
FramePresenter presenter;
// Vsync is not everywhere, and an unchanged frame is not presented at all: the pacer keeps
// the display's pace.
Pacer pacer{display_period};

void show(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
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
    if (presentation.framebuffer_without_gl) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const Uint32 flags = presentation.renderer == "software"
                             ? SDL_RENDERER_SOFTWARE
                             : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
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

void present_sdl_frame(SDL_Renderer* renderer, SDL_Texture* texture) {
    present_stats_flip();
    if (texture != nullptr) {
        switch (presenter.next(presented_frame_changed())) {
            case FramePresenter::Work::upload:
                SDL_UpdateTexture(texture, nullptr, presented_pixels(),
                                  screen_width * static_cast<int>(sizeof(uint32_t)));
                present_stats_upload();
                show(renderer, texture);
                break;
            case FramePresenter::Work::repaint:
                present_stats_repaint();
                show(renderer, texture);
                break;
            case FramePresenter::Work::nothing:
                break;
        }
    }
    pacer.wait();
}

void finish_sdl_presentation() {
    present_stats_report();
    presenter = FramePresenter{};
    pacer = Pacer{display_period};
}
