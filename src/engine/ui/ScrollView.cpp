/*
 * Moves a content node along one axis within its parent, by finger, wheel and momentum. Drag
 * events place the content at once; the late update measures its speed during a drag and otherwise
 * lets it coast, plays out wheel distance and springs it back. All of this works on one offset,
 * the content's anchored position along the axis, and on the range where it may rest.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Interface.h"

namespace Velmora {
namespace {

// The rates at which things die away, per second.
constexpr float CoastFriction = 2.4f;
// Takes the place of `CoastFriction` while the content is past an end.
constexpr float EdgeFriction = 32;
constexpr float SpringRate = 12;
constexpr float WheelRate = 16;
constexpr float VelocityMemory = 24;

// In the content's units, and per second.
constexpr float RestSpeed = 6;
// Above this speed a touch catches the content instead of pressing something.
constexpr float FlyingSpeed = 240;
constexpr float TopSpeed = 7000;
constexpr float Negligible = 0.1f;
constexpr float WheelStep = 130;

/// How much of a pull past the end the content follows, at first.
constexpr float EdgeGive = 0.55f;

float Decay(float rate, float seconds)
{
    // Being exponential, it doesn't depend on the frame rate: two steps of 0.01 seconds multiply
    // to the same as one of 0.02.
    return std::exp(-rate * seconds);
}

/// Follows a pull less and less, and never by more than the length of the view.
float Stretch(float pull, float viewLength)
{
    // A pull of 1000 on a view of 1000 gives 550 / 1.55, about 355. The sign of the pull is kept.
    return pull * EdgeGive / (1 + std::abs(pull) * EdgeGive / viewLength);
}

// The inverse of `Stretch`: about 355 on a view of 1000 gives 1000 back. The floor under the
// divisor keeps a stretch near the view's length from dividing by zero or changing sign.
float PullFor(float stretch, float viewLength)
{
    return stretch / EdgeGive / std::max(1 - std::abs(stretch) / viewLength, Negligible);
}

}  // namespace

VELMORA_COMPONENT(ScrollView);

void ScrollView::Describe(TypeBuilder<ScrollView>& type)
{
    type.Field("Content", &ScrollView::_content).Field("Axis", &ScrollView::_axis);
}

Node& ScrollView::Content() const
{
    if (!_content) {
        throw ContentError(fmt::format("the scroll view {} has no content", GetNode().Path()));
    }
    return *_content;
}

float ScrollView::NormalizedPosition() const
{
    const Range range = RestRange();
    // The lowest offset is where the high ends meet, so it has to read as 1.
    return 1 - InverseLerp(range.Min, range.Max, Offset());
}

void ScrollView::SetNormalizedPosition(float position)
{
    // The range comes from the content's size, which may be out of date until the layout has run.
    Layout::Rebuild(Content());
    const Range range = RestRange();
    SetOffset(Lerp(range.Max, range.Min, Clamp01(position)));
    StopMovement();
}

void ScrollView::StopMovement()
{
    _velocity = 0;
    _wheelDistance = 0;
}

/// A touch on a flying list is meant to stop it, not to press whatever happens to pass by.
bool ScrollView::CatchesTouch()
{
    // Has to be read before `StopMovement` clears the velocity. A slower movement is stopped too,
    // but the touch then goes on as a press.
    const bool wasFlying = !_drag && std::abs(_velocity) > FlyingSpeed;
    StopMovement();
    return wasFlying;
}

bool ScrollView::WantsDrag() const
{
    // A second finger can't take over a drag under way.
    if (_drag || !_content) {
        return false;
    }
    const Range range = RestRange();
    return range.Max - range.Min > Negligible;
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    if (const std::optional<float> pointer = PointerPlace(event.Position)) {
        const float excess = RestRange().Excess(Offset());
        // Starts from the pull that would have caused the present stretch, so content grabbed past
        // its end doesn't jump on the first `OnDrag`.
        _drag = Drag{*pointer, Offset() - excess + PullFor(excess, ViewLength())};
    }
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (const std::optional<float> pointer = PointerPlace(event.Position); pointer && _drag) {
        // Counted from where the drag began rather than step by step, so distance pulled past an
        // end is given back on the way in.
        const float wanted = _drag->StartOffset + *pointer - _drag->StartPointer;
        const float excess = RestRange().Excess(wanted);
        SetOffset(wanted - excess + Stretch(excess, ViewLength()));
    }
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    // The velocity stays, and `Coast` carries on with it.
    _drag.reset();
}

void ScrollView::OnWheel(float notches)
{
    // Lower offsets lead to the top, so one positive notch on a vertical view adds -130.
    const float sense = _axis == LayoutAxis::Vertical ? -1 : 1;
    _velocity = 0;
    _wheelDistance += notches * WheelStep * sense;
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Time::RealDelta();
    if (!_content || seconds <= 0) {
        return;
    }
    if (_drag) {
        const float speed = std::clamp((Offset() - _lastOffset) / seconds, -TopSpeed, TopSpeed);
        // The old velocity keeps a share that fades, about two thirds over a sixtieth of a second.
        // A finger that rests before lifting therefore leaves little speed.
        _velocity = Lerp(speed, _velocity, Decay(VelocityMemory, seconds));
    } else {
        Coast(seconds);
    }
    // Compares with the last frame's offset, so moves made from elsewhere count too. The speed
    // above needs the old value, so this comes after it.
    if (std::exchange(_lastOffset, Offset()) != Offset()) {
        Scrolled.Emit();
    }
}

void ScrollView::OnDisable()
{
    _drag.reset();
    StopMovement();
}

float ScrollView::Offset() const
{
    return Along(Content().GetRect().AnchoredPosition(), _axis);
}

void ScrollView::SetOffset(float offset)
{
    Vec2 position = Content().GetRect().AnchoredPosition();
    Along(position, _axis) = offset;
    Content().GetRect().SetAnchoredPosition(position);
}

ScrollView::Range ScrollView::RestRange() const
{
    const Rect view = Viewport().GetRect().LocalRect();
    const Rect content = Content().GetRect().LocalRect();
    // What the anchors add to the anchored position; taking it off turns edges in the viewport's
    // space into offsets.
    const Vec2 anchor = Vec2(Content().LocalPosition()) - Content().GetRect().AnchoredPosition();
    const float highEndsMeet = Along(view.Max() - anchor - content.Max(), _axis);
    const float lowEndsMeet = Along(view.Min() - anchor - content.Min(), _axis);
    // With a view from -200 to 200, content from -500 to 500 and an anchor of 0, the ends meet at
    // -300 and 300.
    if (highEndsMeet <= lowEndsMeet) {
        return {highEndsMeet, lowEndsMeet};
    }
    // Content shorter than the view rests where reading starts.
    const float start = _axis == LayoutAxis::Vertical ? highEndsMeet : lowEndsMeet;
    return {start, start};
}

float ScrollView::ViewLength() const
{
    // `Stretch` and `PullFor` divide by this, so it may not be zero.
    return std::max(Along(Viewport().GetRect().Size(), _axis), 1.0f);
}

std::optional<float> ScrollView::PointerPlace(Vec2 screenPoint) const
{
    // Taken in the viewport's space, because the content's own space moves along with the drag.
    const std::optional<Vec2> point = Interface::ToLocal(Viewport(), screenPoint);
    return point ? std::optional(Along(*point, _axis)) : std::nullopt;
}

void ScrollView::Coast(float seconds)
{
    const Range range = RestRange();
    float offset = Offset() + _velocity * seconds;

    if (std::abs(_wheelDistance) > Negligible) {
        // Of a step of 130, a sixtieth of a second covers about 30 and leaves the rest for later
        // frames.
        const float left = _wheelDistance * Decay(WheelRate, seconds);
        offset = std::clamp(offset + _wheelDistance - left, range.Min, range.Max);
        _wheelDistance = left;
    }

    const float excess = range.Excess(offset);
    _velocity *= Decay(excess == 0 ? CoastFriction : EdgeFriction, seconds);
    // Decay alone never reaches zero.
    if (std::abs(_velocity) < RestSpeed) {
        _velocity = 0;
    }
    // The last bit of excess is dropped, so the content lands exactly on its end.
    const float keptExcess = std::abs(excess) > Negligible ? excess * Decay(SpringRate, seconds) : 0;
    SetOffset(std::clamp(offset, range.Min, range.Max) + keptExcess);
}

}  // namespace Velmora
