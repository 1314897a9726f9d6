/*
 * Answers for the window's size from one of two sources, chosen once in the constructor. On X11 it
 * keeps the size from the latest configure notice passed to `Follow`, so the owner must hand over
 * its events; elsewhere it asks SDL at each call.
 */
#include "platform/window/WindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <type_traits>

namespace Velmora::Platform {
namespace {

std::optional<unsigned long> X11WindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads the version before it fills in the rest, and refuses the call without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    static_assert(std::is_same_v<decltype(info.info.x11.window), unsigned long>);
    return info.info.x11.window;
}

glm::ivec2 SdlSize(SDL_Window* window)
{
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

}  // namespace

WindowSize::WindowSize(SDL_Window* window) : _window(window), _x11Window(X11WindowOf(window)), _x11Size(SdlSize(window))
{
    if (_x11Window) {
        // SDL leaves these events off by default, and without them no notice would reach `Follow`.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
}

void WindowSize::Follow(const SDL_Event& event)
{
    if (!_x11Window || event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return;
    }
    // A notice from the server itself, or one that a window manager sent on its behalf, which has the same size.
    if (const XEvent& notice = event.syswm.msg->msg.x11.event;
        notice.type == ConfigureNotify && notice.xconfigure.window == *_x11Window) {
        _x11Size = {notice.xconfigure.width, notice.xconfigure.height};
    }
}

void WindowSize::FollowPending()
{
    if (!_x11Window) {
        return;
    }
    // Pumping moves what the system has sent into SDL's queue; the loop then takes out only the
    // window system's messages, so input stays queued in its order.
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT) > 0;) {
        Follow(event);
    }
}

glm::ivec2 WindowSize::Units() const
{
    return _x11Window ? _x11Size : SdlSize(_window);
}

glm::ivec2 WindowSize::Pixels() const
{
    if (_x11Window) {
        return _x11Size;
    }
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    return pixels;
}

}  // namespace Velmora::Platform
