// Moves its node along a path at a set speed, and tells when it reaches a chosen point and the end.
#pragma once

#include "Script/Utils/Play/EventBinding.h"
#include "Script/Utils/Play/TimedComponent.h"
#include "engine/render/cameras/DollyPath.h"

namespace Velmora::Script::Utils {

class DollyPathFollower final : public TimedComponent {
public:
    static void Describe(TypeBuilder<DollyPathFollower>& type);

    /// Moves there. Nothing happens on a path without length.
    void SetCartPosition(float position);
    void StartFollow();
    /// Back to where it began, as of its next advance. Both signals can then be raised again.
    void Reset();
    void ResetAndStartFollow();
    void SetRenderEnable(bool isEnabled);

    Ref<DollyPath> Path;
    PositionUnits Units = PositionUnits::Distance;
    float Speed = 0;
    float Position = 0;
    /// From 0 to 1.
    float CustomPercentToReach = 1;
    bool IsAutoStartFollow = true;
    bool OnlyRenderWhenStartFollow = false;
    bool IsAwakeSetPos0 = true;

    Signal<> OnEvent_ReachCustom;
    Signal<> OnEvent_ReachEnd;

private:
    void OnCreate() override;
    void OnStart() override;
    void Advance(float seconds) override;

    EventBindings _onReachCustom;
    EventBindings _onReachEnd;
    float _orgPosition = 0;
    bool _isFollowing = false;
    bool _hasReachedCustom = false;
    bool _hasReachedEnd = false;
};

}  // namespace Velmora::Script::Utils
