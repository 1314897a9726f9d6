// The named points of a box: its corners, the middles of its edges and faces, and its centre.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/scene/Node.h"

#include <stdexcept>

namespace Velmora::Script::Utils {

enum class EBoundsX { Left, Middle, Right };
enum class EBoundsY { Bottom, Middle, Top };
enum class EBoundsZ { Near, Middle, Far };

struct BoundsPoint {
    Vec3 Position;
    EBoundsX X;
    EBoundsY Y;
    EBoundsZ Z;
};

namespace VectorExtention {

/// For vectors of two or three floats or integers. Throws `std::out_of_range` for a choice that is no member.
template <class Vector>
Vector GetEBoundsPos(Vector center, Vector extents, EBoundsX x, EBoundsY y, EBoundsZ z = EBoundsZ::Middle)
{
    const auto side = [](auto choice, const char* name) {
        const int fromMiddle = static_cast<int>(choice) - static_cast<int>(decltype(choice)::Middle);
        return std::abs(fromMiddle) <= 1 ? fromMiddle : throw std::out_of_range(name);
    };
    return center + extents * Vector(glm::ivec3{side(x, "eX"), side(y, "eY"), side(z, "eZ")});
}

}  // namespace VectorExtention

namespace BoundsExtention {

inline Vec3 GetPositionNoQuaternion(const Bounds& bounds, EBoundsX x, EBoundsY y, EBoundsZ z)
{
    return VectorExtention::GetEBoundsPos(bounds.Center(), bounds.Extents(), x, y, z);
}

inline Vec3 GetWorldPosition(const Bounds& bounds, const Mat4& localToWorld, EBoundsX x, EBoundsY y, EBoundsZ z)
{
    return localToWorld * Vec4(GetPositionNoQuaternion(bounds, x, y, z), 1);
}

inline BoundsPoint GetWorldBoundsPoint(const Bounds& bounds, const Node& owner, EBoundsX x, EBoundsY y, EBoundsZ z)
{
    return {GetWorldPosition(bounds, owner.WorldMatrix(), x, y, z), x, y, z};
}

}  // namespace BoundsExtention
}  // namespace Velmora::Script::Utils
