/*
 * Owns a framebuffer with renderbuffers for colour and, if asked for, depth, and copies boxes of
 * them to other framebuffers. The constructor and Bind leave it bound, while a copy leaves the
 * destination bound for drawing, so Bind again before drawing here.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::Gl {

RenderTarget::RenderTarget(glm::ivec2 size, int samples, bool hasDepth) : _size(size)
{
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Colour and depth share one sample count, as a framebuffer with mixed counts is
        // incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (hasDepth) {
        attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot draw at {}x{} with {} samples", size.x, size.y, samples));
    }
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::CopyTo(unsigned framebuffer, const PixelBox& box, glm::ivec2 offset) const
{
    Blit(GL_COLOR_BUFFER_BIT, framebuffer, box, offset);
}

void RenderTarget::CopyDepthTo(unsigned framebuffer, const PixelBox& box) const
{
    Blit(GL_DEPTH_BUFFER_BIT, framebuffer, box, {0, 0});
}

void RenderTarget::BorrowDepth(const RenderTarget* lender) const
{
    Bind();
    // Null attaches nothing, not even the target's own depth buffer. The lender needs the same
    // sample count.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              lender ? GLuint{lender->_depth} : 0);
}

void RenderTarget::Blit(unsigned buffers, unsigned framebuffer, const PixelBox& box, glm::ivec2 offset) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const PixelBox to{box.Min + offset, box.Max + offset};
    // With a multisampled source, GLES 3.0 demands identical rectangles on both sides, so only
    // single-sampled targets can use an offset. Depth can only be copied with GL_NEAREST.
    glBlitFramebuffer(box.Min.x, box.Min.y, box.Max.x, box.Max.y, to.Min.x, to.Min.y, to.Max.x, to.Max.y, buffers,
                      GL_NEAREST);
}

void RenderTarget::Clear(const Color& color)
{
    // Colours are kept premultiplied: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0, 0.5).
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace Velmora::Gl
