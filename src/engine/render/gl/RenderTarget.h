// An off-screen picture to draw into.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Velmora::Gl {

class RenderTarget {
public:
    /// No samples means no multisampling.
    RenderTarget(glm::ivec2 size, int samples, bool hasDepth);

    glm::ivec2 Size() const { return _size; }
    unsigned Id() const { return _framebuffer; }

    /// Draws into all of it from now on.
    void Bind() const;

    /// Copies its colours to a place in another framebuffer, averaging the samples.
    void CopyTo(unsigned framebuffer, glm::ivec2 corner = {0, 0}) const;

private:
    glm::ivec2 _size;
    Framebuffer _framebuffer;
    Renderbuffer _color;
    Renderbuffer _depth;
};

}  // namespace Velmora::Gl
