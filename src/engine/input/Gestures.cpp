/*
 * Mirrors Input's touches as a list of fingers that remember where they began and where they last
 * were. Update refreshes the list once a frame and emits the signals; the centre and pinch
 * functions then compare the present positions with the last ones.
 */
#include "engine/input/Gestures.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace Velmora {
namespace {

constexpr float PinchPerWheelNotch = 0.9f;

Vec2 MiddleOf(std::span<const Finger> fingers, Vec2 Finger::*position)
{
    Vec2 middle{0};
    for (const Finger& finger : fingers) {
        // With no fingers the loop never runs, so nothing is divided by zero.
        middle += finger.*position / static_cast<float>(fingers.size());
    }
    return middle;
}

float SpreadOf(std::span<const Finger> fingers, Vec2 Finger::*position)
{
    const Vec2 middle = MiddleOf(fingers, position);
    float spread = 0;
    for (const Finger& finger : fingers) {
        spread += glm::distance(finger.*position, middle);
    }
    return spread;
}

}  // namespace

bool Gestures::IsOverInterface(Vec2 point)
{
    const auto& test = Get()._interfaceTest;
    return test && test(point);
}

Vec2 Gestures::Center(std::span<const Finger> fingers)
{
    return MiddleOf(fingers, &Finger::Position);
}

Vec2 Gestures::LastCenter(std::span<const Finger> fingers)
{
    return MiddleOf(fingers, &Finger::LastPosition);
}

float Gestures::PinchRatio(std::span<const Finger> fingers)
{
    const float spread = SpreadOf(fingers, &Finger::Position);
    const float lastSpread = SpreadOf(fingers, &Finger::LastPosition);
    // One finger has no spread, which leaves the ratio at 1. Two fingers going from 100 to 125
    // apart give 0.8.
    float ratio = spread > 0 && lastSpread > 0 ? lastSpread / spread : 1;
    if (const auto& wheel = Input::Wheel(); wheel && !IsOverInterface(wheel->Position)) {
        // Two notches multiply the ratio by 0.81, and one notch the other way by about 1.11.
        ratio *= std::pow(PinchPerWheelNotch, wheel->Notches);
    }
    return ratio;
}

void Gestures::Update()
{
    // Fingers lifted in the last frame go only now, so that they could be read for the whole of
    // it.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.IsLifted; });
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            const Vec2 at = touch.Position;
            // All three positions start equal, so a new finger adds no drag. The interface is
            // tested only here, and the answer holds wherever the finger goes.
            _fingers.push_back({touch.Finger, at, at, at, IsOverInterface(at)});
            FingerDown.Emit(_fingers.back());
        } else if (const auto finger = std::ranges::find(_fingers, touch.Finger, &Finger::Id);
                   finger != _fingers.end()) {
            // Runs for a resting touch too, so that its last position catches up and its drag
            // falls to zero.
            finger->LastPosition = std::exchange(finger->Position, touch.Position);
            finger->IsLifted = touch.IsLifted();
            if (touch.Phase == TouchPhase::Ended) {
                FingerUp.Emit(*finger);
            }
        }
    }
}

}  // namespace Velmora
