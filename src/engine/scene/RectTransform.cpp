/*
 * Works out a node's rectangle from its placement and its parent's rectangle. The setters all end
 * in SetPlacement, which marks the node moved only if a value changed. The size is cached: Size
 * refreshes the node's pose, and that recomputation stores AnchorSpan plus SizeDelta in _size.
 * Both AnchorSpan and AnchorPoint ask for the parent's size, so a refresh works its way up through
 * the parents first.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Node.h"

namespace Velmora {

void RectTransform::SetPlacement(const Placement& placement)
{
    if (placement != _placement) {
        _placement = placement;
        _node.MarkMoved();
    }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    SetPlacement({min, max, Pivot(), AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetPivot(Vec2 pivot)
{
    SetPlacement({AnchorMin(), AnchorMax(), pivot, AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    SetPlacement({AnchorMin(), AnchorMax(), Pivot(), position, SizeDelta()});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta)
{
    SetPlacement({AnchorMin(), AnchorMax(), Pivot(), AnchoredPosition(), sizeDelta});
}

Vec2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vec2 RectTransform::OffsetMax() const
{
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    // Reverses OffsetMin and OffsetMax. Offsets (10, 20) and (-30, -20) with a pivot of 0.5 give a
    // SizeDelta of (-40, -40) and an AnchoredPosition of (-10, 0).
    SetPlacement({AnchorMin(), AnchorMax(), Pivot(), min + (max - min) * Pivot(), max - min});
}

Vec2 RectTransform::Size() const
{
    _node.RefreshPose();
    return _size;
}

void RectTransform::SetSize(Vec2 size)
{
    // The anchors already supply their span: a width of 100 over a span of 60 needs a SizeDelta of
    // 40.
    SetSizeDelta(size - AnchorSpan());
}

Rect RectTransform::LocalRect() const
{
    const Vec2 size = Size();
    // The pivot is the origin, so a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    const Rect rect = LocalRect();
    const auto corner = [this](float x, float y) { return _node.TransformPoint({x, y, 0}); };
    return {corner(rect.XMin(), rect.YMin()), corner(rect.XMin(), rect.YMax()), corner(rect.XMax(), rect.YMax()),
            corner(rect.XMax(), rect.YMin())};
}

Rect RectTransform::ParentRect() const
{
    Node* parent = _node.Parent();
    return parent && parent->HasRect() ? parent->GetRect().LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const
{
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors. With a parent from -50 to 50, anchors 0 and 1
    // and pivot 0.25, x is -50 + 100 * 0.25 = -25.
    return parent.Min() + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

Vec2 RectTransform::AnchorSpan() const
{
    // Zero on an axis whose two anchors coincide, so there SizeDelta alone is the size.
    return ParentRect().Size() * (AnchorMax() - AnchorMin());
}

}  // namespace Velmora
