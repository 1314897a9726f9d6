/*
 * Moves a node along a path step by step, raising one signal at a chosen share of the way and
 * another at the end. While following is on, Advance turns speed and time into a new position, and
 * SetCartPosition places the node and tests both marks. A flag for each signal keeps it from
 * repeating until Reset clears it. OnCreate has to come first, since it binds the authored events
 * and records where Reset returns to.
 */
#include "Script/Utils/Animation/DollyPathFollower.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Drawable.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(DollyPathFollower);

void DollyPathFollower::Describe(TypeBuilder<DollyPathFollower>& type)
{
    type.Field("Path", &DollyPathFollower::Path)
        .Field("Timing", &DollyPathFollower::Timing)
        .Field("Units", &DollyPathFollower::Units)
        .Field("Speed", &DollyPathFollower::Speed)
        .Field("Position", &DollyPathFollower::Position)
        .Field("CustomPercentToReach", &DollyPathFollower::CustomPercentToReach)
        .Field("IsAutoStartFollow", &DollyPathFollower::IsAutoStartFollow)
        .Field("OnlyRenderWhenStartFollow", &DollyPathFollower::OnlyRenderWhenStartFollow)
        .Field("IsAwakeSetPos0", &DollyPathFollower::IsAwakeSetPos0)
        .Field("OnReachCustom", &DollyPathFollower::_onReachCustom)
        .Field("OnReachEnd", &DollyPathFollower::_onReachEnd)
        .Event("StartFollow", &DollyPathFollower::StartFollow)
        .Event("ResetAndStartFollow", &DollyPathFollower::ResetAndStartFollow);
}

void DollyPathFollower::SetCartPosition(float position)
{
    if (!Path || Path->Length() <= 0) {
        return;
    }
    Position = Path->Standardize(position, Units);
    GetNode().SetPosition(Path->PointAt(Position, Units));

    // A listener may reset the position, so each test reads it anew.
    const float end = Path->End(Units);
    // The flag is set before the signal goes out, so a listener that moves the cart again does not
    // raise it twice, and one that calls Reset leaves it cleared. With an end of 20 and a share of
    // 0.5, a Position of 10 passes.
    if (Position / end >= CustomPercentToReach && !std::exchange(_hasReachedCustom, true)) {
        OnEvent_ReachCustom.Emit();
    }
    if (Position >= end && !std::exchange(_hasReachedEnd, true)) {
        OnEvent_ReachEnd.Emit();
    }
}

void DollyPathFollower::StartFollow()
{
    _isFollowing = true;
    SetRenderEnable(true);
}

void DollyPathFollower::Reset()
{
    _hasReachedCustom = _hasReachedEnd = false;
    Position = _orgPosition;
}

void DollyPathFollower::ResetAndStartFollow()
{
    Reset();
    StartFollow();
}

void DollyPathFollower::SetRenderEnable(bool isEnabled)
{
    if (auto* renderer = GetNode().Get<Drawable>()) {
        renderer->SetEnabled(isEnabled);
    }
}

void DollyPathFollower::OnCreate()
{
    Bind(OnEvent_ReachCustom, _onReachCustom, *this);
    Bind(OnEvent_ReachEnd, _onReachEnd, *this);
    if (IsAwakeSetPos0) {
        // Set here too, because SetCartPosition leaves Position alone when the path is absent or
        // has no length.
        Position = 0;
        SetCartPosition(0);
    }
    // Taken after the optional move to 0, so that Reset goes back to 0 and not to the authored
    // position.
    _orgPosition = Position;
    SetRenderEnable(!OnlyRenderWhenStartFollow);
}

void DollyPathFollower::OnStart()
{
    if (IsAutoStartFollow) {
        StartFollow();
    }
}

void DollyPathFollower::Advance(float seconds)
{
    if (_isFollowing) {
        SetCartPosition(Position + Speed * seconds);
    }
}

}  // namespace Velmora::Script::Utils
