/*
 * Turns areas into whole pixels, intersects boxes and hands them to GL as the scissor.
 */
#include "engine/render/gl/PixelBox.h"

#include <GLES3/gl3.h>

namespace Velmora::Gl {

PixelBox PixelBox::Around(const Rect& area, glm::ivec2 size)
{
    return {glm::floor(glm::clamp(area.Min(), 0.0f, 1.0f) * Vec2(size)),
            glm::ceil(glm::clamp(area.Max(), 0.0f, 1.0f) * Vec2(size))};
}

PixelBox PixelBox::Inside(const PixelBox& limit) const
{
    // Boxes that do not meet give an empty box at the limit's edge, never a negative size, which
    // glScissor rejects.
    const glm::ivec2 min = glm::clamp(Min, limit.Min, limit.Max);
    return {min, glm::clamp(Max, min, limit.Max)};
}

void PixelBox::Scissor() const
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(Min.x, Min.y, Max.x - Min.x, Max.y - Min.y);
}

void PixelBox::StopScissoring()
{
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Velmora::Gl
