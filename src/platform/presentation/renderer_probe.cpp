#include "platform/presentation/renderer_probe.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/presentation/child_process.h"

namespace {

constexpr auto probe_deadline = std::chrono::seconds(3);
constexpr unsigned gl_renderer_name = 0x1F01;  // GL_RENDERER

std::string hint(const char* name) {
    const char* value = SDL_GetHint(name);
    return value != nullptr ? value : "";
}

// In the child: name and GL renderer, one line each.
std::string describe_accelerated_renderer() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return "";
    }
    // Drivers that show nothing have no GPU to find, and offscreen would load GL for nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || SDL_strcasecmp(driver, "offscreen") == 0 ||
        SDL_strcasecmp(driver, "dummy") == 0) {
        return "";
    }
    // Only the names are wanted: SDL's own shaders, which a software GL compiles slowly, are
    // left out where the renderer can go without them. The game's own renderer waits for this
    // answer.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) {
        return "";
    }
    std::string description = std::string(info.name) + "\n";
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (SDL_strncmp(info.name, "opengl", 6) == 0 && get_string != nullptr) {
        const unsigned char* gl = get_string(gl_renderer_name);
        if (gl != nullptr) {
            description += reinterpret_cast<const char*>(gl);
        }
    }
    return description + "\n";
}

int report_accelerated_renderer(int report) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    const std::string description = describe_accelerated_renderer();
    std::size_t written = 0;
    while (written < description.size()) {
        const ssize_t n = write(report, description.data() + written, description.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

struct Probe {
    std::optional<ChildProcess> child;
    std::chrono::steady_clock::time_point deadline;
};

Probe probe;

}  // namespace

PresentationFacts sdl_presentation_facts() {
    PresentationFacts facts;
    facts.render_driver_hint = hint(SDL_HINT_RENDER_DRIVER);
    facts.framebuffer_hint = hint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0) {
            facts.render_drivers.emplace_back(info.name);
        }
    }
    return facts;
}

void start_renderer_probe() {
    probe.child.emplace(report_accelerated_renderer);
    probe.deadline = std::chrono::steady_clock::now() + probe_deadline;
}

AcceleratedRenderer renderer_probe_answer() {
    if (!probe.child) {
        return {};
    }
    // A child that is too slow is taken to have found nothing.
    const std::string description = probe.child->read_answer(probe.deadline).value_or("");
    probe.child.reset();
    AcceleratedRenderer found;
    const std::size_t first_end = description.find('\n');
    if (first_end == std::string::npos) {
        return found;
    }
    found.name = description.substr(0, first_end);
    const std::size_t second_end = description.find('\n', first_end + 1);
    if (second_end != std::string::npos) {
        found.gl_renderer = description.substr(first_end + 1, second_end - first_end - 1);
    }
    return found;
}
