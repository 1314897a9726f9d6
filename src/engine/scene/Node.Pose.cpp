// Where a node is.
#include "engine/scene/Node.h"

#include "engine/scene/World.h"

namespace Velmora {

// With a rectangle, x and y are worked out from the anchors on each call, so they follow changes
// of the parent's rectangle.
Vec3 Node::LocalPosition() const
{
    return _rect ? Vec3(_rect->AnchorPoint() + _rect->AnchoredPosition(), _position.z) : _position;
}

void Node::SetLocalPosition(Vec3 position)
{
    if (_rect) {
        _rect->SetAnchoredPosition(Vec2(position) - _rect->AnchorPoint());
    }
    if (std::exchange(_position, position) != position) {
        MarkMoved();
    }
}

void Node::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_rotation, rotation) != rotation) {
        MarkMoved();
    }
}

void Node::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_scale, scale) != scale) {
        MarkMoved();
    }
}

Quat Node::Rotation() const
{
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Node::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation)
{
    // The conjugate inverts a unit quaternion, which takes the parent's rotation off.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

// Undoes the transforms from the root down to this node, and within each node the position, then
// the rotation, then the scale.
Vec3 Node::InverseTransformPoint(Vec3 world) const
{
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vec3 scaled = glm::conjugate(_rotation) * (inParent - LocalPosition());
    // Takes 1 for an axis whose scale is 0: a scale of (2, 0, 1) divides by (2, 1, 1).
    return scaled / glm::mix(_scale, Vec3(1), glm::equal(_scale, Vec3(0)));
}

std::uint32_t Node::PoseVersion() const
{
    // The version grows only in RecomputePose, so without this a pending move would go unnoticed.
    RefreshPose();
    return _poseVersion;
}

void Node::SetInterpolated(bool isInterpolated)
{
    World::Get().Interpolator().Track(*this, isInterpolated);
}

RectTransform& Node::GetRect()
{
    if (!_rect) {
        _rect = std::make_unique<RectTransform>(*this);
        // Keeps the node where it was: anchor point plus this offset gives the old x and y.
        _rect->_placement.AnchoredPosition = Vec2(_position) - _rect->AnchorPoint();
        MarkMoved();
    }
    return *_rect;
}

void Node::MarkMoved()
{
    // A stale node has only stale descendants, so the walk can stop at one, and repeated moves
    // between two readings cost little.
    if (!std::exchange(_isPoseStale, true)) {
        for (const auto& child : _children) {
            child->MarkMoved();
        }
    }
}

void Node::RecomputePose() const
{
    if (_rect) {
        _rect->_size = _rect->AnchorSpan() + _rect->SizeDelta();
    }
    const Mat4 local = ComposeMatrix(LocalPosition(), _rotation, _scale);
    // Asking for the parent's matrix refreshes the parent first. So no node is up to date below a
    // stale one, which MarkMoved relies on.
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _isPoseStale = false;
    ++_poseVersion;
}

}  // namespace Velmora
