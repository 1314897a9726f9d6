/*
 * Turns queued platform events into one frame's touches, keys and wheel. BeginFrame first clears
 * what belonged to the last frame, then applies events in order until the queue is empty or one
 * must wait. Focus, pause, quit and resize events are passed on to Lifecycle and Screen, whose
 * listeners run at once, in the middle of BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/input/Lifecycle.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace Velmora {

using Platform::TouchAction;

bool Input::HasLifecycleEvent() const
{
    return std::ranges::any_of(_queue, [](const Platform::Event& event) {
        return std::holds_alternative<Platform::PauseEvent>(event) ||
               std::holds_alternative<Platform::QuitEvent>(event);
    });
}

void Input::BeginFrame()
{
    // Must come before the loop, because MustWait judges by phase. With a down and an up queued
    // together, the down is applied and the up waits; the next frame ages the touch to Stationary
    // and then ends it.
    AgeTouches();
    _keystrokes.clear();
    _wheel.reset();
    _backPressed = false;

    // One waiting event holds back everything behind it, which keeps the order.
    while (!_queue.empty() && !MustWait(_queue.front())) {
        const Platform::Event event = std::move(_queue.front());
        // Out of the queue before it is applied, so a listener that pushes another event cannot
        // disturb this one.
        _queue.pop_front();
        std::visit([this](const auto& each) { Apply(each); }, event);
    }
}

void Input::AgeTouches()
{
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
}

Touch* Input::FindTouch(int finger)
{
    const auto found = std::ranges::find(_touches, finger, &Touch::Finger);
    return found == _touches.end() ? nullptr : &*found;
}

/// An event that would hide the beginning or the end of a touch belongs to the next frame.
bool Input::MustWait(const Platform::Event& event)
{
    const auto* touchEvent = std::get_if<Platform::TouchEvent>(&event);
    const Touch* touch = touchEvent ? FindTouch(touchEvent->Finger) : nullptr;
    // A new touch by a finger lifted in this frame waits as well, until AgeTouches has removed the
    // old one.
    return touch && (touch->Phase == TouchPhase::Began || touch->IsLifted());
}

void Input::Apply(const Platform::TouchEvent& event)
{
    Touch* touch = FindTouch(event.Finger);
    if (!touch) {
        if (event.Action == TouchAction::Down) {
            _touches.push_back({.Finger = event.Finger, .Position = event.Position});
        }
        // Moves and lifts of a finger without a touch are dropped, such as those that follow a
        // cancelled one.
        return;
    }

    // Adds up over the frame: moves from 10 to 14 and then to 13 give 3.
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    if (event.Action == TouchAction::Up) {
        touch->Phase = TouchPhase::Ended;
    } else if (event.Action == TouchAction::Cancel) {
        touch->Phase = TouchPhase::Canceled;
    } else if (touch->Delta != Vec2(0)) {
        touch->Phase = TouchPhase::Moved;
    }
}

void Input::Apply(const Platform::WheelEvent& event)
{
    // Notches of several events add up, while the position is that of the latest.
    _wheel = Platform::WheelEvent{event.Notches + (_wheel ? _wheel->Notches : 0), event.Position};
}

void Input::Apply(const Platform::KeyEvent& event)
{
    if (event.Pressed == Platform::Key::Back) {
        _backPressed = true;
    } else {
        _keystrokes.emplace_back(event);
    }
}

void Input::Apply(const Platform::TextEvent& event)
{
    _keystrokes.emplace_back(event);
}

void Input::Apply(const Platform::CompositionEvent& event)
{
    _keystrokes.emplace_back(event);
}

void Input::Apply(const Platform::FocusEvent& event)
{
    Lifecycle::Get().SetFocus(event.HasFocus);
}

void Input::Apply(const Platform::PauseEvent& event)
{
    Lifecycle::Get().SetPaused(event.IsPaused);
}

/// A touch that began on the old screen has no place on the new one.
void Input::Apply(const Platform::ResizeEvent& event)
{
    for (Touch& touch : _touches) {
        // A touch that has already ended keeps its phase, so its lift still counts. The others are
        // cancelled before SetSize, so listeners to the resize find them lifted.
        if (!touch.IsLifted()) {
            touch.Phase = TouchPhase::Canceled;
        }
    }
    Screen::Get().SetSize(event.ScreenSize);
}

void Input::Apply(const Platform::QuitEvent&)
{
    Lifecycle::Quit();
}

}  // namespace Velmora
