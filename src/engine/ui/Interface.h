// The interface as a whole: lays it out, routes touches and keys to it, and hands it to the renderer.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "platform/base/Service.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora {

class Canvas;
class Control;
class InputRouter;
class Label;
class LayoutController;
class TextField;
struct InterfaceFrame;

/// Screen points are logical pixels from the bottom left.
class Interface final : public Service<Interface> {
public:
    Interface();
    ~Interface();

    /// The topmost node that stops a touch there.
    Node* HitTest(Vec2 screenPoint) const;
    bool IsOver(Vec2 screenPoint) const { return HitTest(screenPoint) != nullptr; }
    /// Whether a finger that is down, or lifted in this frame, is over the interface.
    bool IsFingerOver(int finger) const;

    /// Whether a tap on the middle of a node would go to it, to something on it, or to the control that it is part of,
    /// and be answered.
    bool TapReaches(Node& node) const;

    /// Every node of every canvas that is not faded, shrunk or clipped to nothing, from back to front.
    std::vector<Node*> VisibleNodes() const;

    /// The upright box around a node's rectangle.
    static Rect ScreenRect(Node& node);
    /// Where a node's pivot shows.
    static Vec2 ScreenPoint(const Node& node);
    /// A screen point in the space of a node. Empty when it is on no canvas, or flattened to nothing.
    static std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint);

    /// The field that takes the keyboard.
    TextField* FocusedField() const;

    // The parts of a frame, for the engine to call.

    void RouteInput();
    void LayOut();
    /// `density` is the window's pixels per logical pixel.
    const InterfaceFrame& Paint(float density);

private:
    friend class Canvas;
    friend class Control;
    friend class LayoutController;
    friend class TextField;

    std::vector<Canvas*> RootCanvases() const;
    /// Gives the words that controls side by side have in common one size, the largest at which all of them fit.
    void ShareTextSizes();

    std::vector<Canvas*> _canvases;
    std::vector<LayoutController*> _layouts;
    std::vector<Control*> _controls;
    std::vector<Ref<Label>> _matchedLabels;
    Ref<TextField> _focusedField;
    std::unique_ptr<InputRouter> _router;
    std::unique_ptr<InterfaceFrame> _frame;
    Connection _screenResized;
};

}  // namespace Velmora
