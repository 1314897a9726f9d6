// The interface's trees flattened into one list from back to front, which drawing and touching both go by.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sorting.h"
#include "engine/scene/Node.h"

#include <optional>
#include <span>
#include <vector>

namespace Velmora {

class Canvas;

/// Nodes that sort as one: a canvas, or a tree within it that has an order of its own.
struct Sheet {
    bool IsOnScreen = true;
    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;
    float Nearness = 0;
    /// Counts up as the trees are walked.
    int Number = 0;

    auto operator<=>(const Sheet&) const = default;
};

/// A node, with what its ancestors do to it.
struct DisplayItem {
    Node* Item = nullptr;
    Canvas* Root = nullptr;
    Sheet On;
    Node* SheetRoot = nullptr;

    Color Tint;
    bool BlocksTouches = true;
    /// These two are in the world's x and y.
    std::optional<Rect> Clip;
    std::optional<Rect> Hole;
    /// A pressed control draws each world point of its tree at `point * SquashScale + SquashShift`.
    float SquashScale = 1;
    Vec3 SquashShift{0};

    /// False when it is faded, shrunk or clipped to nothing.
    bool Shows() const;
};

std::vector<DisplayItem> ListBackToFront(std::span<Canvas* const> roots);

/// The upright box around a node's rectangle, in the world's x and y.
Rect WorldRect(Node& node);

}  // namespace Velmora
