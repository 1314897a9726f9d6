// Places a node as a rectangle inside its parent's. y runs upwards.
#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Velmora {

class Node;

/// The anchors mark a rectangle in the parent's unit square. The node's own is that one, grown by `SizeDelta` and
/// shifted by `AnchoredPosition`. The node's origin is its pivot.
class RectTransform {
public:
    struct Placement {
        Vec2 AnchorMin{0.5f};
        Vec2 AnchorMax{0.5f};
        Vec2 Pivot{0.5f};
        Vec2 AnchoredPosition{0};
        Vec2 SizeDelta{0};

        bool operator==(const Placement&) const = default;
    };

    explicit RectTransform(Node& node) : _node(node) {}

    Node& GetNode() const { return _node; }

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);

    Vec2 AnchorMin() const { return _placement.AnchorMin; }
    Vec2 AnchorMax() const { return _placement.AnchorMax; }
    Vec2 Pivot() const { return _placement.Pivot; }
    Vec2 AnchoredPosition() const { return _placement.AnchoredPosition; }
    Vec2 SizeDelta() const { return _placement.SizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    /// From the lower-left anchor to the lower-left corner.
    Vec2 OffsetMin() const;
    /// From the upper-right anchor to the upper-right corner.
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    /// Reaches that size whatever the anchors are.
    void SetSize(Vec2 size);
    /// The rectangle in the node's own space.
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class Node;

    Rect ParentRect() const;
    /// Where the pivot lies in the parent's space when `AnchoredPosition` is zero.
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    Node& _node;
    Placement _placement;
    /// Kept up to date together with the node's matrix.
    Vec2 _size{0};
};

}  // namespace Velmora
