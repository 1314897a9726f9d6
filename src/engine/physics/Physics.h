// Knows every enabled collider: answers rays and points, and reports contacts after each step.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layer.h"
#include "platform/base/Service.h"

#include <map>
#include <vector>

namespace Velmora {

struct RayHit {
    Ref<Node> Target;
    Vec3 Point;
    float Distance;
};

class Physics final : public Service<Physics> {
public:
    /// The nearest box.
    static std::optional<RayHit> Raycast(const Ray& ray, float reach, LayerMask layers);
    /// Of the colliders that hold the point in x and y, the one whose node stands lowest, which is drawn in front.
    static Collider* OverlapFlatPoint(Vec2 point, LayerMask layers);

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Tells both parties of every contact that has ended, then of every one that has begun.
    void ReportContacts();

private:
    struct Body {
        Collider* Shape;
        /// Null for a flat shape.
        BoxCollider* Box;
        /// Rises in the order they were added, which keeps reports in a repeatable order.
        std::uint64_t Serial;

        std::optional<std::uint32_t> PoseVersion;
        Vec3 Center;
        Vec3 Size;
        bool IsTrigger = false;
        bool HasMoved = false;
        OrientedBox WorldBox;
        Bounds WorldBounds;

        void Refresh();
        bool Touches(const Body& other) const;
    };

    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    using Parties = std::pair<Ref<Node>, Ref<Node>>;

    const Body* FindBody(std::uint64_t serial) const;
    std::vector<Parties> TakeEndedContacts();
    std::vector<Parties> FindNewContacts();
    static void Tell(const Ref<Node>& listener, const Ref<Node>& other, void (Component::*hook)(const Contact&));

    std::vector<Body> _bodies;
    std::map<Pair, Parties> _contacts;
    std::uint64_t _nextSerial = 0;
};

}  // namespace Velmora
