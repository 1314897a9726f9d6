// Where the game's screen lies in a window of another shape.
#pragma once

#include <glm/glm.hpp>

namespace Velmora::Platform {

/// As large as fits, and centred. The units are the window's, from its bottom left corner.
struct Letterbox {
    glm::ivec2 Origin;
    glm::ivec2 Size;

    static Letterbox Fit(glm::ivec2 screen, glm::ivec2 window)
    {
        const glm::vec2 scales = glm::vec2(window) / glm::vec2(screen);
        const glm::ivec2 size = glm::max(glm::round(glm::vec2(screen) * glm::min(scales.x, scales.y)), 1.0f);
        return {(window - size) / 2, size};
    }

    /// A point of the window as a share of the screen: 0 to 1 inside it.
    glm::vec2 ToShare(glm::vec2 point) const { return (point - glm::vec2(Origin)) / glm::vec2(Size); }
    glm::vec2 FromShare(glm::vec2 share) const { return glm::vec2(Origin) + share * glm::vec2(Size); }
};

}  // namespace Velmora::Platform
