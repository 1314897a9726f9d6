#include "core/startup/SplashScene.h"

#include "core/assets/AddressableUtils.h"
#include "core/consent/PrivacyPanel.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IAdRules.h"
#include "core/startup/Managers.h"
#include "core/ui/panels/Panel.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/base/Log.h"

namespace Velmora {

VELMORA_COMPONENT(SplashScene);

namespace {

/// Not a tween: a trip to the city kills all of those, and the splash would stay over every scene.
Routine FadeAway(Ref<CanvasGroup> splash, float duration)
{
    for (float elapsed = 0; elapsed < duration; elapsed += Time::RealDelta()) {
        const float left = 1 - elapsed / duration;
        splash->SetAlpha(left * left);
        // A small level is ready for its first swipe by now, but a panel must be seen before it is answered.
        splash->SetBlocksTouches(Panel::ShowingCount() > 0);
        co_await NextFrame();
    }
    splash->GetNode().Destroy();
}

}  // namespace

void SplashScene::OnStart()
{
    GetNode().KeepAcrossScenes();
    StartRoutine(AsyncLoading());
}

Routine SplashScene::AsyncLoading()
{
    const float startTime = Time::RealTime();
    co_await Until(&Managers::IsReady);
    co_await AskForConsent();

    const SceneHandle load = Scenes::Load(Utils::PARKING_SCENE_NAME, SceneMode::Single, Activation::Held);
    co_await Utils::UntilReadyToActivate(load);

    const float elapsed = Time::RealTime() - startTime;
    Log::Info("Loading time: {}", elapsed);
    if (elapsed < MIN_LOAD_DURATION) {
        co_await Seconds(MIN_LOAD_DURATION - elapsed);
    }
    Scenes::AllowActivation(load);
    FadeOutLoadingAnimation();
}

Routine SplashScene::AskForConsent()
{
    const UserDataManager& player = Managers::UserData();
    if (!player.IsAcceptPrivacy()) {
        AddressableUtils::AsyncLoadAsSceneObject(PrivacyPanel::PATH, &GetNode()).Wait();
        while (!player.IsAcceptPrivacy()) {
            co_await NextFrame();
        }
    }
    if (Managers::Ads().ShowPendingGdprDialog(*Utils::GetCurrentUiCanvas())) {
        while (player.GdprStatus() == GDPRStatus::Unknown) {
            co_await Seconds(ConsentPollInterval);
        }
    }
}

void SplashScene::FadeOutLoadingAnimation()
{
    StartRoutine(FadeAway(GetNode().GetOrAdd<CanvasGroup>(), FadeDuration));
}

}  // namespace Velmora
