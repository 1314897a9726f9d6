// The fixture of tests that build a piece of interface and touch it.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "support/EngineTest.h"

namespace Velmora {

/// Has one screen canvas, whose units are the screen's pixels.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() { _root.Add<Canvas>(); }

    Node& Root() { return _root; }

    /// A new node with a component, measured from the lower left corner of its parent.
    template <class T>
    T& Place(Rect rect, Node* parent = nullptr)
    {
        Node& node = Node::Create("Node", parent ? parent : &_root);
        node.GetRect().SetAnchors({0, 0}, {0, 0});
        node.GetRect().SetOffsets(rect.Min(), rect.Max());
        return node.Add<T>();
    }

    /// Each of these takes a frame.
    void Send(Platform::Event event)
    {
        Input::Get().Push(std::move(event));
        RunFrame();
    }

    void Press(Vec2 point) { Send(Platform::TouchEvent{0, Platform::TouchAction::Down, point}); }
    void MoveTo(Vec2 point) { Send(Platform::TouchEvent{0, Platform::TouchAction::Move, point}); }
    void Lift(Vec2 point) { Send(Platform::TouchEvent{0, Platform::TouchAction::Up, point}); }

    void Tap(Vec2 point)
    {
        Press(point);
        Lift(point);
    }

    void Tap(const Component& component) { Tap(Interface::ScreenRect(component.GetNode()).Center()); }

private:
    Node& _root = Node::Create("Canvas");
};

}  // namespace Velmora
