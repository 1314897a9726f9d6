#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::Gl {

RenderTarget::RenderTarget(glm::ivec2 size, int samples, bool hasDepth) : _size(size)
{
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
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

void RenderTarget::CopyTo(unsigned framebuffer, glm::ivec2 corner) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, corner.x + _size.x, corner.y + _size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Velmora::Gl
