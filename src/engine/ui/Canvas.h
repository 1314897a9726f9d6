// The root of a piece of interface, on the screen or in the world.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Sorting.h"
#include "engine/scene/Component.h"
#include "platform/base/EnumNames.h"

#include <optional>

namespace Velmora {

enum class CanvasSpace { Screen, World };
VELMORA_ENUM(CanvasSpace, Screen, World);

/// A screen canvas places and scales its node to cover the screen, so the world position of anything on it is a screen
/// point. A canvas below another one only serves to give its tree a sort order of its own. Every canvas takes touches.
class Canvas final : public Component {
public:
    static constexpr Vec2 ReferenceSize{750, 1334};

    static void Describe(TypeBuilder<Canvas>& type);

    /// The outermost canvas at or above a node.
    static Canvas* RootOf(const Node& node);

    CanvasSpace Space() const { return _space; }
    void SetSpace(CanvasSpace space) { _space = space; }

    /// The camera that a world canvas is touched through: its own, else the main one.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera) { _camera = camera; }

    /// At 0 the canvas keeps the reference width, at 1 the reference height. Without a match it keeps whichever lets
    /// all of the reference size show.
    std::optional<float> Match() const { return _match; }
    void SetMatch(std::optional<float> match);

    /// Screen pixels per unit of a screen canvas.
    float ScaleFactor() const;

    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides) { _overridesSorting = overrides; }
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Where a world position on this canvas shows on the screen.
    Vec2 ToScreen(Vec3 world) const;
    /// The point of a node's own plane that lies under a screen point. Empty when the node is flattened to nothing.
    std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint) const;

private:
    friend class Interface;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsRoot() const;
    void FitToScreen();

    CanvasSpace _space = CanvasSpace::Screen;
    Ref<Camera> _camera;
    std::optional<float> _match;
    bool _overridesSorting = false;
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
};

}  // namespace Velmora
