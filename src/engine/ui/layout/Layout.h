// How rectangles ask for room, and the passes that hand it out: all widths first, then all heights.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "platform/base/EnumNames.h"

#include <span>

namespace Velmora {

enum class LayoutAxis { Horizontal, Vertical };
VELMORA_ENUM(LayoutAxis, Horizontal, Vertical);

inline float& Along(Vec2& vector, LayoutAxis axis)
{
    return vector[static_cast<int>(axis)];
}

inline float Along(const Vec2& vector, LayoutAxis axis)
{
    return vector[static_cast<int>(axis)];
}

struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;  ///< Its share of the room that is left over.
};

class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;

    /// A height is asked for once the width has been set.
    virtual LayoutSize Measure(LayoutAxis axis) const = 0;
};

/// Sizes or places rectangles. While it is enabled it runs every frame, so nothing needs marking as changed.
class LayoutController : public Component {
public:
    virtual void Arrange(LayoutAxis axis) = 0;

    /// One that sizes its own node runs before one that places the node's children.
    virtual bool SizesItself() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Layout {

/// What a node's components ask for, with its `LayoutElement` having the last word.
LayoutSize Measure(const Node& node, LayoutAxis axis);

/// Lays a tree out at once, for code that must read the result in the same frame.
void Rebuild(Node& root);

/// Runs both passes over these controllers, the outermost first.
void Run(std::span<LayoutController* const> controllers);

/// Sizes a rectangle along one axis, whatever its anchors are.
void SetLength(RectTransform& rect, LayoutAxis axis, float length);

}  // namespace Layout

}  // namespace Velmora
