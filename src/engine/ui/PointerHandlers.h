// The interfaces by which a component answers touches.
//
// A node with an enabled handler takes touches all over its rectangle, whether or not it shows anything. An event goes
// to the node that was touched or to its nearest ancestor that handles it, and there to each handler in turn.
#pragma once

#include "engine/base/Math.h"

namespace Velmora {

/// Screen points, from the bottom left.
struct PointerEvent {
    int Finger = 0;
    Vec2 Position{0};
    Vec2 PressPosition{0};
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler : public virtual IPointerHandler {
public:
    /// The press is over: the finger lifted, anywhere, or began to drag something else.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler : public virtual IPointerHandler {
public:
    /// The finger lifted on the node that it had pressed. Comes after `OnPointerUp`.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler : public virtual IPointerHandler {
public:
    /// Asked when a finger comes down. Catching it starts the drag at once, and nothing is pressed.
    virtual bool CatchesTouch() { return false; }
    /// Asked once the finger has moved a little. Declining leaves the press alone.
    virtual bool WantsDrag() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler : public virtual IPointerHandler {
public:
    /// Positive notches are away from the player.
    virtual void OnWheel(float notches) = 0;
};

}  // namespace Velmora
