#include "engine/ui/Control.h"

#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"

namespace Velmora {
namespace {

constexpr float DeepestSquash = 0.08f;
/// A wide row gives by about as many units as a small button, not by the same share.
constexpr float LongestSquash = 20;
/// Anything with both sides longer than this is a backdrop, whose edges must not come into view.
constexpr float BackdropSide = 480;

// Per second. It sinks at once, and comes back with one small bounce.
constexpr float SinkRate = 45;
constexpr float BounceDecay = 13;
constexpr float BounceRadians = 26;
constexpr float SettleTime = 0.5f;

}  // namespace

void Control::Describe(TypeBuilder<Control>& type)
{
    type.Field("Interactable", &Control::_isInteractable)
        .Field("DisabledTint", &Control::_disabledTint)
        .Field("Squash", &Control::_squashes);
}

void Control::BlockFor(float seconds)
{
    _blockedUntil = std::max(_blockedUntil, Time::Now() + seconds);
}

bool Control::IsBlocked() const
{
    return Time::Now() < _blockedUntil;
}

bool Control::AcceptsInput() const
{
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return _isInteractable && !IsBlocked();
}

float Control::PressScale() const
{
    const Vec2 size = GetRect().Size();
    if (!_squashes || std::min(size.x, size.y) > BackdropSide) {
        return 1;
    }
    return 1 - PressDepth() * std::min(DeepestSquash, LongestSquash / std::max({size.x, size.y, 1.0f}));
}

void Control::OnPointerDown(const PointerEvent&)
{
    SetPressed(AcceptsInput());
}

void Control::OnPointerUp(const PointerEvent&)
{
    SetPressed(false);
}

void Control::OnEnable()
{
    Interface::Get()._controls.push_back(this);
}

void Control::OnDisable()
{
    std::erase(Interface::Get()._controls, this);
    _isPressed = false;
    _pressChangedAt = LongAgo;
}

void Control::SetPressed(bool isPressed)
{
    if (isPressed != _isPressed) {
        _depthAtChange = PressDepth();
        _isPressed = isPressed;
        _pressChangedAt = Time::RealTime();
    }
}

float Control::PressDepth() const
{
    const float elapsed = Time::RealTime() - _pressChangedAt;
    if (elapsed >= SettleTime) {
        return _isPressed ? 1 : 0;
    }
    if (_isPressed) {
        return Lerp(1.0f, _depthAtChange, std::exp(-SinkRate * elapsed));
    }
    return _depthAtChange * std::exp(-BounceDecay * elapsed) * std::cos(BounceRadians * elapsed);
}

}  // namespace Velmora
