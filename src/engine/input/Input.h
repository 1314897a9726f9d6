// What the player does in this frame. Positions are the screen's logical pixels, from the bottom left.
#pragma once

#include "engine/base/Math.h"
#include "platform/base/Service.h"
#include "platform/window/Events.h"

#include <deque>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace Velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    /// Since the last frame.
    Vec2 Delta;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// One step of text entry.
using Keystroke = std::variant<Platform::KeyEvent, Platform::TextEvent, Platform::CompositionEvent>;

class Input final : public Service<Input> {
public:
    /// In the order they began. However quick a touch is, it is seen to begin in one frame and to end in a later one.
    static std::span<const Touch> Touches() { return Get()._touches; }
    /// Whether the back key went down in this frame.
    static bool BackPressed() { return Get()._backPressed; }
    /// This frame's turn of the mouse wheel, and where the pointer was.
    static const std::optional<Platform::WheelEvent>& Wheel() { return Get()._wheel; }
    /// In the order typed, without the back key.
    static std::span<const Keystroke> Keystrokes() { return Get()._keystrokes; }

    /// Queues an event for the next frame.
    void Push(Platform::Event event) { _queue.push_back(std::move(event)); }

    /// Whether a pause, its end or a quit is queued: all that a paused game runs a frame for.
    bool HasLifecycleEvent() const;

    void BeginFrame();

private:
    void AgeTouches();
    Touch* FindTouch(int finger);
    bool MustWait(const Platform::Event& event);

    void Apply(const Platform::TouchEvent& event);
    void Apply(const Platform::WheelEvent& event);
    void Apply(const Platform::KeyEvent& event);
    void Apply(const Platform::TextEvent& event);
    void Apply(const Platform::CompositionEvent& event);
    void Apply(const Platform::FocusEvent& event);
    void Apply(const Platform::PauseEvent& event);
    void Apply(const Platform::ResizeEvent& event);
    void Apply(const Platform::QuitEvent& event);

    std::deque<Platform::Event> _queue;
    std::vector<Touch> _touches;
    std::vector<Keystroke> _keystrokes;
    std::optional<Platform::WheelEvent> _wheel;
    bool _backPressed = false;
};

}  // namespace Velmora
