// A box that turns and scales with its node. Rays hit it, and as a trigger it tells of contacts with other triggers.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/OrientedBox.h"

namespace Velmora {

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    BoxCollider() = default;
    BoxCollider(Vec3 center, Vec3 size) : Center(center), Size(size) {}

    OrientedBox WorldBox() const;
    Bounds WorldBounds() const { return WorldBox().Enclosing(); }
    Vec3 ClosestPoint(Vec3 point) const { return WorldBox().ClosestPoint(point); }

    bool ContainsFlat(Vec2 point) const override;
    Vec2 ClosestFlatPoint(Vec2 point) const override;

    Vec3 Center{0};
    Vec3 Size{1};
    bool IsTrigger = true;
};

}  // namespace Velmora
