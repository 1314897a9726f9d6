/*
 * Draws tracked nodes between two physics poses without disturbing the physics. `BeforeStep` and
 * `AfterStep` record the pose on either side of a step, `Blend` moves the nodes for drawing, and
 * `Restore` puts the later pose back before the next step can record a drawn one.
 */
#include "engine/scene/StepInterpolator.h"

#include "engine/scene/Node.h"

namespace Velmora {

StepInterpolator::Pose StepInterpolator::Pose::Of(const Node& node)
{
    return {node.LocalPosition(), node.LocalRotation()};
}

void StepInterpolator::Pose::ApplyTo(Node& node) const
{
    node.SetLocalPosition(Position);
    node.SetLocalRotation(Rotation);
}

void StepInterpolator::Track(Node& node, bool isTracked)
{
    std::erase_if(_entries, [&node](const Entry& entry) { return entry.Target == &node; });
    if (isTracked) {
        // Two equal poses keep `Blend` away until a step has moved the node.
        _entries.push_back({node, Pose::Of(node), Pose::Of(node)});
    }
}

void StepInterpolator::BeforeStep()
{
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Target; });
    for (Entry& entry : _entries) {
        // With several steps in a frame, the start of the last one is what stays.
        entry.Before = Pose::Of(*entry.Target);
    }
}

void StepInterpolator::AfterStep()
{
    for (Entry& entry : _entries) {
        if (entry.Target) {
            entry.After = Pose::Of(*entry.Target);
        }
    }
}

void StepInterpolator::Blend(float fraction)
{
    for (Entry& entry : _entries) {
        // What a tween has moved since the step is already where it belongs.
        entry.IsBlended = entry.Target && entry.Before != entry.After && Pose::Of(*entry.Target) == entry.After;
        if (entry.IsBlended) {
            // From x = 1 to x = 2, a fraction of 0.25 draws the node at 1.25.
            const Pose between{Lerp(entry.Before.Position, entry.After.Position, fraction),
                               glm::slerp(entry.Before.Rotation, entry.After.Rotation, fraction)};
            between.ApplyTo(*entry.Target);
        }
    }
}

void StepInterpolator::Restore()
{
    for (Entry& entry : _entries) {
        // Clearing the flag makes a second `Restore` do nothing.
        if (std::exchange(entry.IsBlended, false) && entry.Target) {
            entry.After.ApplyTo(*entry.Target);
        }
    }
}

}  // namespace Velmora
