/*
 * Turns a box given in its node's own space into an oriented box in the world, and answers the
 * flat tests by asking that box at the depth of its centre.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(BoxCollider);

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Field("Center", &BoxCollider::Center)
        .Field("Size", &BoxCollider::Size)
        .Field("IsTrigger", &BoxCollider::IsTrigger);
}

OrientedBox BoxCollider::WorldBox() const
{
    const Node& node = GetNode();
    // The absolute value keeps half sizes from going negative under a mirrored scale: size 2 at
    // scale -3 gives 3.
    return {node.TransformPoint(Center), glm::mat3_cast(node.Rotation()), glm::abs(Size * node.WorldScale()) * 0.5f};
}

bool BoxCollider::ContainsFlat(Vec2 point) const
{
    return ClosestFlatPoint(point) == point;
}

Vec2 BoxCollider::ClosestFlatPoint(Vec2 point) const
{
    const OrientedBox box = WorldBox();
    return box.ClosestPoint({point, box.Center.z});
}

}  // namespace Velmora
