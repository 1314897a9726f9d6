// Turns this frame's touches, wheel and keys into calls on the interface's handlers.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

#include <map>

namespace Velmora {

struct Touch;

class InputRouter {
public:
    void Route();

    /// As it was before this frame's handlers ran, so a tap that closes a dialog does not also reach the game behind.
    bool IsFingerOver(int finger) const;

    /// The node whose handlers a touch on `hit` presses.
    static Node* PressTarget(Node* hit);

private:
    struct Finger {
        PointerEvent Event;
        bool IsOver = false;
        bool HasLifted = false;
        Ref<Node> Pressed;
        Ref<Node> Draggable;
        bool IsDragging = false;
    };

    void RouteTouch(const Touch& touch);
    static void Begin(Finger& finger, Node* hit);
    static void Move(Finger& finger);
    static void End(Finger& finger, Node* hit);
    static void StartDrag(Finger& finger);
    static void Release(Finger& finger);
    static void RouteWheel();
    static void RouteKeys();

    std::map<int, Finger> _fingers;
};

}  // namespace Velmora
