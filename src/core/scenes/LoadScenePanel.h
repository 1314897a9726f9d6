// The cover of a scene change: a round hole closes over the old scene and opens on the new one.
#pragma once

#include "Script/Utils/Addressable/ITransitionPerformer.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Velmora {

class LoadScenePanel final : public Component, public Toolkit::ITransitionPerformer {
public:
    static constexpr std::string_view PATH = "Common/Prefab/Loading/LoadScenePanel.prefab";
    static constexpr float TRANSITION_DURATION = 0.5f;
    static constexpr float LOGO_TRANSITION_DURATION = 0.4f;
    /// How long a scene change waits for the cover to close.
    static inline float ShrinkMaskDuration = 1;

    TweenHandle PlayShrinkMaskAnim();
    TweenHandle PlayEnlargeMaskAnim(bool destroyAfterComplete);
    /// The hole's scale when it clears the corners of the screen.
    static float GetMaxScale();

    void DoTransition(Toolkit::ETransitionType type) override;
    /// Leaves the overlay in place, for the caller to destroy.
    Routine AsyncDoTransition(Toolkit::ETransitionType type) override;

private:
    /// In screen pixels, at scale 1.
    static constexpr float HoleRadius = 51;
    static constexpr int SortOrder = 5;

    void OnStart() override;

    TweenHandle Play(Toolkit::ETransitionType type, bool destroyWhenOpen);
    Node& PrepareHole(float scale);

    TweenHandle _motion;
};

}  // namespace Velmora
