// The size that the window really has, as the window system reports it. SDL takes a request for full screen as done
// at once: it reports the display's size as the window's, and keeps it when the request is taken back, whether or not
// a window manager carried either out. Without one (a kiosk, a bare X session) the window keeps its size all along.
#pragma once

#include <glm/vec2.hpp>

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace Velmora::Platform {

class WindowSize {
public:
    /// Of a window that has just been made, before it asked for any other size.
    explicit WindowSize(SDL_Window* window);

    /// Takes what an event says of the window's size.
    void Follow(const SDL_Event& event);
    /// Takes what the window system has said so far, leaving the other events for later.
    void FollowPending();

    /// In the desktop's units, which on a dense display are not pixels.
    glm::ivec2 Units() const;
    /// Of the surface that GL draws on.
    glm::ivec2 Pixels() const;

private:
    SDL_Window* _window;
    /// On X11 the server's own notices of the window's size are the truth, and its units are pixels. Elsewhere SDL
    /// reports what the compositor has settled.
    std::optional<unsigned long> _x11Window;
    glm::ivec2 _x11Size{0};
};

}  // namespace Velmora::Platform
