/*
 * Sets up SDL's video, a window and an OpenGL ES 3 context, in that order, and takes them down in
 * reverse. One constructor makes a tiny offscreen surface, the other a resizable window on a real
 * display. Both go through State, and a failure at any step throws after releasing what was
 * already made.
 */
#include "platform/window/GlContext.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::Platform {
namespace {

constexpr std::string_view OffscreenDriver = "offscreen";
constexpr glm::ivec2 OffscreenSize{16, 16};

[[noreturn]] void Fail(std::string_view what)
{
    // SDL keeps only its latest error, so this must be called before any other SDL call can
    // replace it.
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

bool MayHaveWayland()
{
    return SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET");
}

class Video {
public:
    explicit Video(bool isOffscreen)
    {
        // SDL reads these hints while it starts, so they must be set before the subsystem is
        // initialised.
        if (isOffscreen) {
            // The override priority wins even over an SDL_VIDEODRIVER in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffscreenDriver.data(), SDL_HINT_OVERRIDE);
            // Nobody reads events offscreen, so a termination signal must not become one.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!MayHaveWayland()) {
            // Its library would complain in a line of its own. The player's SDL_VIDEODRIVER still goes first.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("there is no display");
        }
    }

    // Each start is matched by one quit, which a copy would repeat.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// Without a display SDL falls back on a driver that shows nothing, where a game would run unseen for ever.
    static bool HasFallenBack()
    {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named in the hint was asked for, so it does not count as a fallback, even if it
        // shows nothing.
        return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == OffscreenDriver || driver == "dummy");
    }
};

}  // namespace

struct GlContext::State {
    // The order of these three matters: members are destroyed from the last to the first, so the
    // context goes before its window, and both before the video system.
    Video System;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, SDL_GL_DeleteContext};

    explicit State(bool isOffscreen) : System(isOffscreen) {}

    void Open(const char* title, glm::ivec2 size, Uint32 flags)
    {
        constexpr int ChannelBits = 8;
        // The attributes apply to what is created afterwards, so they come before the window.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, ChannelBits);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

        // The window starts hidden and has to be shown through NativeWindow.
        Window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (Window) {
            Context.reset(SDL_GL_CreateContext(Window.get()));
        }
        // Also catches a failed window, since no context is then tried.
        if (!Context) {
            Fail("OpenGL ES 3 is not available");
        }
    }
};

GlContext::GlContext() : _state(std::make_unique<State>(true))
{
    _state->Open("", OffscreenSize, 0);
}

GlContext::GlContext(const char* title, glm::ivec2 size) : _state(std::make_unique<State>(false))
{
    // Checked only once State has started the video system, as no driver is chosen before that.
    if (Video::HasFallenBack()) {
        throw std::runtime_error("there is no display to open a window on");
    }
    _state->Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlContext::~GlContext() = default;

SDL_Window* GlContext::NativeWindow() const
{
    return _state->Window.get();
}

}  // namespace Velmora::Platform
