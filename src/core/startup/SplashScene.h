// The first screen. It stays while the managers start and the game scene loads, then fades away over it.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class SplashScene final : public Component {
public:
    static constexpr float MIN_LOAD_DURATION = 2;

    void FadeOutLoadingAnimation();

private:
    static constexpr float FadeDuration = 0.3f;
    static constexpr float ConsentPollInterval = 0.2f;

    void OnStart() override;

    Routine AsyncLoading();
    Routine AskForConsent();
};

}  // namespace Velmora
