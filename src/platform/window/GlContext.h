// An OpenGL ES 3 context, current on the thread that made it.
#pragma once

#include "platform/base/Service.h"

#include <glm/vec2.hpp>

#include <memory>

struct SDL_Window;

namespace Velmora::Platform {

/// Its default framebuffer has one sample a pixel and no depth: the renderer draws into targets of its own.
class GlContext : public Service<GlContext> {
public:
    /// A context that needs no display, for drawing into textures. Throws one line when the system offers none.
    GlContext();
    /// A context with a resizable window of this size, hidden at first. Throws one line without a display or GL.
    GlContext(const char* title, glm::ivec2 size);
    ~GlContext();

    SDL_Window* NativeWindow() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace Velmora::Platform
