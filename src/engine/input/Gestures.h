// Follows each finger from touch to lift, and reads drags and pinches from them.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "platform/base/Service.h"

#include <functional>
#include <span>
#include <vector>

namespace Velmora {

struct Finger {
    int Id = 0;
    Vec2 StartPosition;
    Vec2 LastPosition;
    Vec2 Position;
    bool StartedOverInterface = false;
    /// True in its last frame.
    bool IsLifted = false;
};

class Gestures final : public Service<Gestures> {
public:
    Signal<const Finger&> FingerDown;
    /// Not for a touch that the system cancelled.
    Signal<const Finger&> FingerUp;

    /// Those on the screen, and those lifted in this frame.
    static std::span<const Finger> Fingers() { return Get()._fingers; }

    /// Whether a touch at that point would go to the interface.
    static bool IsOverInterface(Vec2 point);

    /// The middle of the fingers in this frame and in the last; the difference is their drag. Zero for none.
    static Vec2 Center(std::span<const Finger> fingers);
    static Vec2 LastCenter(std::span<const Finger> fingers);

    /// How far apart the fingers were in the last frame over how far apart they are: below 1 as they spread, and 1
    /// without a pinch. The mouse wheel stands in for a pinch, except over the interface.
    static float PinchRatio(std::span<const Finger> fingers);

    /// The interface lends its hit test, since it stands above this layer.
    void SetInterfaceTest(std::function<bool(Vec2)> test) { _interfaceTest = std::move(test); }

    /// Once a frame, after `Input` and before the interface reacts to it.
    void Update();

private:
    std::vector<Finger> _fingers;
    std::function<bool(Vec2)> _interfaceTest;
};

}  // namespace Velmora
