// An off-screen picture to draw into.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/PixelBox.h"

namespace Velmora::Gl {

class RenderTarget {
public:
    /// No samples means no multisampling.
    RenderTarget(glm::ivec2 size, int samples, bool hasDepth);

    glm::ivec2 Size() const { return _size; }
    PixelBox Box() const { return {{0, 0}, _size}; }
    unsigned Id() const { return _framebuffer; }

    /// Draws into all of it from now on.
    void Bind() const;

    /// Copies a box of its colours to another framebuffer, averaging the samples.
    void CopyTo(unsigned framebuffer, const PixelBox& box, glm::ivec2 offset = {0, 0}) const;

    /// The same for its depth.
    void CopyDepthTo(unsigned framebuffer, const PixelBox& box) const;
    /// Binds it, with the depth of another target of its size; null gives that back.
    void BorrowDepth(const RenderTarget* lender) const;

    /// Clears the colours and the depth of whatever is bound.
    static void Clear(const Color& color);

private:
    void Blit(unsigned buffers, unsigned framebuffer, const PixelBox& box, glm::ivec2 offset) const;

    glm::ivec2 _size;
    Framebuffer _framebuffer;
    Renderbuffer _color;
    Renderbuffer _depth;
};

}  // namespace Velmora::Gl
