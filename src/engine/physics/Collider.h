// A shape on a node that points, rays and other shapes can be tested against.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// All points are in world space. The flat tests see the shape from the front, in x and y.
class Collider : public Component {
public:
    virtual bool ContainsFlat(Vec2 point) const = 0;
    /// The point itself when it lies inside.
    virtual Vec2 ClosestFlatPoint(Vec2 point) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// What the components of a node hear when its box meets or leaves another.
struct Contact {
    /// Empty when the contact ends because the other was destroyed.
    Ref<Node> Other;
};

}  // namespace Velmora
