/*
 * Follows each finger from touch to lift and tells nodes about presses, clicks and drags, then
 * does the same for the wheel and the focused field's keys. Route runs once a frame. A touch is
 * matched to the topmost node by Interface::HitTest, and from there the nearest ancestor with a
 * fitting handler receives the calls. The press and the drag are looked up apart, so a button in a
 * list can be pressed while the list waits to be dragged. A finger's entry outlives its lift until
 * the next Route, which lets IsFingerOver still answer for it.
 */
#include "engine/ui/InputRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/TextField.h"
#include "platform/base/Log.h"

namespace Velmora {
namespace {

/// The pixels that a finger may wander while it still counts as a tap.
constexpr float DragThreshold = 14;

template <class Handler>
Handler* LiveHandler(const Node& node)
{
    for (const auto& component : node.Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled()) {
            return handler;
        }
    }
    return nullptr;
}

// The search starts at the node itself and stops at the first with a live handler of any of the
// given kinds. Disabled handlers are passed over, so the touch goes on to a parent. A null node
// gives null.
template <class... Handlers>
Node* NearestWith(Node* node)
{
    while (node && !(LiveHandler<Handlers>(*node) || ...)) {
        node = node->Parent();
    }
    return node;
}

/// Like a hook, a handler that throws is logged and the frame goes on.
template <class Action>
void Shielded(const Node& node, Action action)
{
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", node.Path(), error.what());
    }
}

// Calls every live handler of the kind on the node, not just the first. An empty node gets no
// calls, so callers need not check.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<Node>& node, void (Handler::*method)(Parameter), const Argument& argument)
{
    // By index, since a handler may add components or destroy the node.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsActiveAndEnabled()) {
            Shielded(*node, [&] { (handler->*method)(argument); });
        }
    }
}

void Type(TextField& field, const Keystroke& keystroke)
{
    if (const auto* key = std::get_if<Platform::KeyEvent>(&keystroke)) {
        field.Press(key->Pressed);
    } else if (const auto* text = std::get_if<Platform::TextEvent>(&keystroke)) {
        field.Insert(text->Text);
    } else {
        field.Compose(std::get<Platform::CompositionEvent>(keystroke).Text);
    }
}

}  // namespace

void InputRouter::Route()
{
    std::erase_if(_fingers, [](const auto& entry) { return entry.second.HasLifted; });
    // Keys come before touches, so that what was typed goes to the field that had the focus before
    // a touch of this frame takes it away.
    RouteKeys();
    for (const Touch& touch : Input::Touches()) {
        RouteTouch(touch);
    }
    RouteWheel();
}

bool InputRouter::IsFingerOver(int finger) const
{
    const auto entry = _fingers.find(finger);
    return entry != _fingers.end() && entry->second.IsOver;
}

Node* InputRouter::PressTarget(Node* hit)
{
    return NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

void InputRouter::RouteTouch(const Touch& touch)
{
    // A resting finger keeps the IsOver of its last move, even if the interface changes beneath
    // it.
    if (touch.Phase == TouchPhase::Stationary) {
        return;
    }
    Node* hit = Interface::Get().HitTest(touch.Position);
    Finger& finger = _fingers[touch.Finger];
    // Set before any handler runs for this touch, so a handler that closes what was hit does not
    // change the answer.
    finger.IsOver = hit != nullptr;
    if (touch.Phase == TouchPhase::Began) {
        finger.Event = {touch.Finger, touch.Position, touch.Position};
        Begin(finger, hit);
        return;
    }
    finger.Event.Position = touch.Position;
    // A lifting finger moves first, so a last jump past the threshold still becomes a drag and not
    // a click.
    Move(finger);
    if (touch.IsLifted()) {
        // A touch that was lifted without ending normally passes no node, so it cannot click. The
        // release and the end of a drag are still sent.
        End(finger, touch.Phase == TouchPhase::Ended ? hit : nullptr);
    }
}

void InputRouter::Begin(Finger& finger, Node* hit)
{
    finger.Pressed = PressTarget(hit);
    finger.Draggable = NearestWith<IDragHandler>(hit);
    // Such a handler takes the touch at once, without the threshold. Pressed is emptied first, so
    // no node hears of a press or a release.
    if (finger.Draggable && LiveHandler<IDragHandler>(*finger.Draggable)->CatchesTouch()) {
        finger.Pressed = nullptr;
        StartDrag(finger);
    }
    // Touching anything but the focused field takes its focus, and that comes before the new press
    // is announced.
    if (TextField* field = Interface::Get().FocusedField(); field && finger.Pressed != &field->GetNode()) {
        Shielded(field->GetNode(), [field] { field->Blur(); });
    }
    Send(finger.Pressed, &IPointerDownHandler::OnPointerDown, finger.Event);
}

void InputRouter::Move(Finger& finger)
{
    // From (100, 100), a move to (110, 110) covers 14.1 pixels and counts, while one to (110, 109)
    // covers 13.5 and does not.
    const bool hasLeftItsSpot = glm::distance(finger.Event.Position, finger.Event.PressPosition) > DragThreshold;
    if (!finger.IsDragging && finger.Draggable && hasLeftItsSpot) {
        // Looked up again, since the handler may have been disabled since the press. One that does
        // not want the drag yet is asked again on later moves.
        const IDragHandler* handler = LiveHandler<IDragHandler>(*finger.Draggable);
        if (handler && handler->WantsDrag()) {
            StartDrag(finger);
        }
    }
    if (finger.IsDragging) {
        Send(finger.Draggable, &IDragHandler::OnDrag, finger.Event);
    }
}

void InputRouter::End(Finger& finger, Node* hit)
{
    finger.HasLifted = true;
    const Ref<Node> pressed = finger.Pressed;
    // Decided before Release, which empties Pressed and runs handlers that may change the tree.
    // The finger must lift over the same press target that it went down on.
    const bool isClick = pressed && pressed == PressTarget(hit) && !finger.IsDragging;
    Release(finger);
    if (isClick) {
        Send(pressed, &IPointerClickHandler::OnPointerClick, finger.Event);
    }
    if (finger.IsDragging) {
        Send(finger.Draggable, &IDragHandler::OnEndDrag, finger.Event);
    }
}

void InputRouter::StartDrag(Finger& finger)
{
    finger.IsDragging = true;
    // A button inside a dragged list is let go here and gets no click. A node that is both pressed
    // and dragged stays pressed until the finger lifts.
    if (finger.Pressed != finger.Draggable) {
        Release(finger);
    }
    Send(finger.Draggable, &IDragHandler::OnBeginDrag, finger.Event);
}

void InputRouter::Release(Finger& finger)
{
    // Pressed is emptied before the handlers run, so each press is released at most once.
    Send(std::exchange(finger.Pressed, nullptr), &IPointerUpHandler::OnPointerUp, finger.Event);
}

void InputRouter::RouteWheel()
{
    if (const auto& wheel = Input::Wheel()) {
        Send(NearestWith<IWheelHandler>(Interface::Get().HitTest(wheel->Position)), &IWheelHandler::OnWheel,
             wheel->Notches);
    }
}

void InputRouter::RouteKeys()
{
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Asked for at each keystroke, since the one before may have moved or ended the focus.
        if (TextField* field = Interface::Get().FocusedField()) {
            Shielded(field->GetNode(), [&] { Type(*field, keystroke); });
        }
    }
    if (TextField* field = Interface::Get().FocusedField(); field && Input::BackPressed()) {
        Shielded(field->GetNode(), [field] { field->Press(Platform::Key::Back); });
    }
}

}  // namespace Velmora
