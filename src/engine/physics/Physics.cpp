/*
 * Keeps one record for each added collider and finds the box contacts that begin or end between
 * two reports. ReportContacts refreshes the cached world boxes first, then drops ended contacts,
 * then looks for new ones, and only after that calls listeners. Ray and point queries ask the
 * colliders themselves, so they see poses newer than the last report.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Node.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Velmora {

void Physics::Body::Refresh()
{
    // A flat shape keeps its defaults, neither moved nor a trigger, so it takes no part in
    // contacts.
    if (!Box) {
        return;
    }
    const std::uint32_t version = Box->GetNode().PoseVersion();
    // PoseVersion starts empty and so differs from any version, which makes a newly added box
    // count as moved in its first report.
    HasMoved = version != PoseVersion || Center != Box->Center || Size != Box->Size || IsTrigger != Box->IsTrigger;
    if (HasMoved) {
        PoseVersion = version;
        Center = Box->Center;
        Size = Box->Size;
        IsTrigger = Box->IsTrigger;
        WorldBox = Box->WorldBox();
        WorldBounds = WorldBox.Enclosing();
    }
}

bool Physics::Body::Touches(const Body& other) const
{
    // The cheap test of the bounds comes first and spares distant pairs the up to 15 directions of
    // the exact one.
    return IsTrigger && other.IsTrigger && WorldBounds.Overlaps(other.WorldBounds) && WorldBox.Overlaps(other.WorldBox);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float reach, LayerMask layers)
{
    std::optional<RayHit> nearest;
    for (const Body& body : Get()._bodies) {
        if (!body.Box || !layers.Contains(body.Box->GetNode().GetLayer())) {
            continue;
        }
        if (const std::optional<float> distance = body.Box->WorldBox().Intersect(ray); distance && *distance <= reach) {
            // Each hit shortens the reach, so after one at 5 a box at 7 is refused. At equal
            // distance the later one in the list wins.
            reach = *distance;
            nearest = RayHit{body.Box->GetNode(), ray.At(reach), reach};
        }
    }
    return nearest;
}

Collider* Physics::OverlapFlatPoint(Vec2 point, LayerMask layers)
{
    Collider* front = nullptr;
    for (const Body& body : Get()._bodies) {
        const Node& node = body.Shape->GetNode();
        // The comparison is strict, so of two nodes at the same height the one added first stays
        // in front.
        if (layers.Contains(node.GetLayer()) && body.Shape->ContainsFlat(point) &&
            (!front || node.Position().y < front->GetNode().Position().y)) {
            front = body.Shape;
        }
    }
    return front;
}

void Physics::Add(Collider& collider)
{
    // Serials rise with each append and removal keeps the order, which the binary search in
    // FindBody relies on.
    _bodies.push_back({&collider, dynamic_cast<BoxCollider*>(&collider), _nextSerial++});
}

void Physics::Remove(Collider& collider)
{
    std::erase_if(_bodies, [&collider](const Body& body) { return body.Shape == &collider; });
}

void Physics::ReportContacts()
{
    for (Body& body : _bodies) {
        body.Refresh();
    }
    // Both lists are settled before anyone hears of them, since listeners move and destroy things.
    const std::vector<Parties> ended = TakeEndedContacts();
    const std::vector<Parties> begun = FindNewContacts();
    for (const auto& [first, second] : ended) {
        Tell(first, second, &Component::OnContactEnd);
        Tell(second, first, &Component::OnContactEnd);
    }
    for (const auto& [first, second] : begun) {
        if (first && second) {
            Tell(first, second, &Component::OnContactBegin);
        }
        // Asked again because the first listener may have destroyed either node.
        if (first && second) {
            Tell(second, first, &Component::OnContactBegin);
        }
    }
}

const Physics::Body* Physics::FindBody(std::uint64_t serial) const
{
    // For a removed body the search stops at the next higher serial, hence the check for equality.
    const auto found = std::ranges::lower_bound(_bodies, serial, {}, &Body::Serial);
    return found != _bodies.end() && found->Serial == serial ? &*found : nullptr;
}

std::vector<Physics::Parties> Physics::TakeEndedContacts()
{
    std::vector<Parties> ended;
    std::erase_if(_contacts, [&](const auto& contact) {
        const Body* first = FindBody(contact.first.first);
        const Body* second = FindBody(contact.first.second);
        // If neither box moved, the contact stands without a new test. A collider that was removed
        // and added again has a new serial, so its old contact ends and a new one may begin.
        const bool lasts = first && second && ((!first->HasMoved && !second->HasMoved) || first->Touches(*second));
        if (!lasts) {
            ended.push_back(contact.second);
        }
        return !lasts;
    });
    return ended;
}

std::vector<Physics::Parties> Physics::FindNewContacts()
{
    std::vector<Parties> begun;
    for (const Body& mover : _bodies) {
        if (!mover.HasMoved) {
            continue;
        }
        for (const Body& other : _bodies) {
            if (&other == &mover || !mover.Touches(other)) {
                continue;
            }
            const Parties parties{mover.Shape->GetNode(), other.Shape->GetNode()};
            // If both boxes moved, the pair turns up twice. Sorting makes (7, 3) and (3, 7) one
            // key, so the second insert fails, as it does for a contact that already lasts.
            if (_contacts.try_emplace(std::minmax(mover.Serial, other.Serial), parties).second) {
                begun.push_back(parties);
            }
        }
    }
    return begun;
}

void Physics::Tell(const Ref<Node>& listener, const Ref<Node>& other, void (Component::*hook)(const Contact&))
{
    // The listener and the count are looked at anew on each turn, since a hook may destroy the
    // node or change its components.
    for (std::size_t i = 0; listener && i < listener->Components().size(); ++i) {
        Component& component = *listener->Components()[i];
        try {
            if (component.IsActiveAndEnabled()) {
                (component.*hook)(Contact{other});
            }
        } catch (const std::exception& error) {
            Log::Error("{}: {}", component.GetNode().Path(), error.what());
        }
    }
}

}  // namespace Velmora
