// The bases of everything that a camera sees.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sorting.h"
#include "engine/scene/Component.h"

namespace Velmora {

class DrawList;

/// A disabled drawable is not drawn.
class Drawable : public Component {
public:
    static void Describe(TypeBuilder<Drawable>& type);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
};

/// How a flat drawable is being looked at.
struct DrawView {
    Vec3 Right{1.0f, 0.0f, 0.0f};  ///< The viewer's axes in the world, which particles turn to.
    Vec3 Up{0.0f, 1.0f, 0.0f};
    float Opacity = 1.0f;
};

/// A sprite or a particle system. On or below a node that has a rectangle, the renderer leaves it to the interface,
/// which calls `Draw` in its own order.
class FlatDrawable : public Drawable {
public:
    /// Adds triangles in world coordinates, through the transform that the list already has.
    virtual void Draw(DrawList& list, const DrawView& view) const = 0;
};

}  // namespace Velmora
