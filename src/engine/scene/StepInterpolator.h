// Smooths what 50 physics steps a second move, for a screen that shows 60 frames.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <vector>

namespace Velmora {

class Node;

class StepInterpolator {
public:
    void Track(Node& node, bool isTracked);

    void BeforeStep();
    void AfterStep();

    /// Puts the nodes between their last two steps, for drawing only; `Restore` must follow.
    void Blend(float fraction);
    void Restore();

private:
    struct Pose {
        Vec3 Position;
        Quat Rotation;

        static Pose Of(const Node& node);
        void ApplyTo(Node& node) const;
        bool operator==(const Pose&) const = default;
    };

    struct Entry {
        Ref<Node> Target;
        Pose Before;
        Pose After;
        bool IsBlended = false;
    };

    std::vector<Entry> _entries;
};

}  // namespace Velmora
