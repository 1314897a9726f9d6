// A flat outline in its node's x and y, which may be concave.
#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace Velmora {

class PolygonCollider final : public Collider {
public:
    static void Describe(TypeBuilder<PolygonCollider>& type);

    bool ContainsFlat(Vec2 point) const override;
    Vec2 ClosestFlatPoint(Vec2 point) const override;

    std::vector<Vec2> Points;

private:
    Vec2 WorldPoint(std::size_t index) const;
};

}  // namespace Velmora
