// The base of what fills a rectangle of the interface: pictures and text.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Layout.h"

namespace Velmora {

class DrawList;

struct PaintContext {
    /// What the groups and controls above do to every colour.
    Color Tint;
    /// The window's pixels per unit of the node, and what that would be if no node below the canvas were scaled.
    float Density = 1;
    float CanvasDensity = 1;
};

class Graphic : public Component, public ILayoutSource {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    /// Whether its rectangle stops touches, however transparent it is.
    bool IsHitTarget() const { return _isHitTarget; }
    void SetHitTarget(bool isHitTarget) { _isHitTarget = isHitTarget; }

    /// Adds triangles in the node's own space.
    virtual void Paint(DrawList& list, const PaintContext& context) = 0;

protected:
    explicit Graphic(bool isHitTarget) : _isHitTarget(isHitTarget) {}

private:
    Color _color;
    bool _isHitTarget;
};

}  // namespace Velmora
