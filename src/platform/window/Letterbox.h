// Where the game's screen lies in a window of another shape, and what shape the screen takes in a window.
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace Velmora::Platform {

/// As large as fits, and centred. The units are the window's, from its bottom left corner.
struct Letterbox {
    /// The portrait shapes, width over height, that the screen follows a window into. Beyond them it is boxed.
    static constexpr float WidestShape = 3.0f / 4.0f;
    static constexpr float TallestShape = 9.0f / 21.0f;

    glm::ivec2 Origin;
    glm::ivec2 Size;

    static Letterbox Fit(glm::ivec2 screen, glm::ivec2 window)
    {
        const glm::vec2 scales = glm::vec2(window) / glm::vec2(screen);
        const glm::ivec2 size = glm::max(glm::round(glm::vec2(screen) * glm::min(scales.x, scales.y)), 1.0f);
        return {(window - size) / 2, size};
    }

    /// The screen for a window, given the one that the game started with. While the window has the started screen's
    /// shape, that screen; otherwise it grows along one side to the window's shape, or to the nearest of the shapes
    /// above, so that its other side and the size of everything on it stay as they were.
    static glm::ivec2 ScreenFor(glm::ivec2 started, glm::ivec2 window)
    {
        window = glm::max(window, 1);
        if (glm::all(glm::lessThanEqual(glm::abs(Fit(started, window).Size - window), glm::ivec2(1)))) {
            return started;
        }
        const float shape =
            std::clamp(static_cast<float>(window.x) / static_cast<float>(window.y), TallestShape, WidestShape);
        const glm::vec2 size(started);
        return shape < size.x / size.y ? glm::ivec2(started.x, std::lround(size.x / shape))
                                       : glm::ivec2(std::lround(size.y * shape), started.y);
    }

    /// A point of the window as a share of the screen: 0 to 1 inside it.
    glm::vec2 ToShare(glm::vec2 point) const { return (point - glm::vec2(Origin)) / glm::vec2(Size); }
    glm::vec2 FromShare(glm::vec2 share) const { return glm::vec2(Origin) + share * glm::vec2(Size); }
};

}  // namespace Velmora::Platform
