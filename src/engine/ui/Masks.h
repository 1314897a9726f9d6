// Components that hide part of what is drawn at and below their node.
#pragma once

#include "engine/scene/Node.h"

namespace Velmora {

/// Only what lies inside the node's rectangle shows and can be touched.
class RectMask final : public Component {};

/// Cuts a round see-through hole, as large as another node's rectangle at its present scale. It still stops touches.
class HoleMask final : public Component {
public:
    static void Describe(TypeBuilder<HoleMask>& type);

    Node* Hole() const { return _hole.Get(); }

private:
    Ref<Node> _hole;
};

}  // namespace Velmora
