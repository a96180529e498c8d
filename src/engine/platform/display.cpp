#include "engine/platform/display.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps allocations in globals that it never frees. Unloading it would turn those into leaks of no known module,
// which no suppression can tell from ours; while it stays loaded they are still reachable and nothing is suppressed.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif

namespace bonko {
namespace {

constexpr int kSmallestWindowSide = 180;
/// Without a runtime folder Wayland cannot work, and merely trying it prints a complaint.
constexpr const char* kDriversWithoutWayland = "x11,kmsdrm,offscreen";

[[noreturn]] void Fail(std::string_view reason)
{
    throw GraphicsUnavailable(fmt::format("No usable graphics: {}", reason));
}

/// With no display server SDL falls back to a driver whose windows nobody can see.
bool DriverShowsWindows()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

void AskForOpenGlEs3()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The world is drawn into a target of the renderer's own, so the window needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}

Display::Display(const DisplayOptions& options) : offscreen(options.offscreen)
{
    const bool driverWasChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kDriversWithoutWayland);
    // Signals are the main loop's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        Fail(SDL_GetError());

    try {
        if (!offscreen && !driverWasChosen && !DriverShowsWindows())
            Fail("there is no display to open a window on");
        AskForOpenGlEs3();
        const Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_OPENGL | flags);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context)
            Fail(fmt::format("OpenGL ES 3.0 is needed ({})", SDL_GetError()));
    } catch (...) {
        Close();
        throw;
    }
    if (!offscreen)
        SDL_SetWindowMinimumSize(window, kSmallestWindowSide, kSmallestWindowSide);
    SDL_GL_SetSwapInterval(0);
}

Display::~Display()
{
    Close();
}

void Display::Close()
{
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Size Display::drawableSize() const
{
    Size size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

Display::Size Display::windowSize() const
{
    Size size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

void Display::Swap()
{
    SDL_GL_SwapWindow(window);
}

}
