// Scene changes, and the overlays that cover a wait.
#include "core/scenes/Utils.h"

#include "Script/Utils/Materials/MaterialExCacheMgr.h"
#include "core/assets/AddressableUtils.h"
#include "core/scenes/LoadScenePanel.h"
#include "core/services/ICityService.h"
#include "core/services/ISkinService.h"
#include "core/startup/Managers.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Asset.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace Velmora::Utils {

namespace {

// Held by Ref, so that GetCurrentUiCanvas can fall back to a search by name once the canvas is
// gone.
Ref<Node> s_uiCanvas;

InstanceHandle ShowOverlay(std::string_view address)
{
    return AddressableUtils::AsyncLoadAsSceneObject(address, GetCurrentUiCanvas());
}

LoadScenePanel* ShowTransition()
{
    // Blocks until the overlay exists, so that callers can start its animation at once. The result
    // is null when the overlay fails to load or has no such panel.
    const Ref<Node> overlay = ShowOverlay(LoadScenePanel::PATH).Wait();
    return overlay ? overlay->Get<LoadScenePanel>() : nullptr;
}

Routine CoverScene()
{
    ShowInTransitionLoading();
    co_await Seconds(LoadScenePanel::ShrinkMaskDuration);
    // Must come after the wait, since it would also stop the cover's own closing tween. That takes
    // 0.5 + 0.4 = 0.9 seconds, within the default wait of 1.
    Tweens::KillAll();
}

Routine ChangeScene(std::string sceneName, std::function<void()> action)
{
    co_await CoverScene();
    const SceneHandle load = Scenes::Load(sceneName, SceneMode::Single, Activation::Held);
    co_await UntilReadyToActivate(load);
    // The old scene is still active here, because the loaded one is held until the activation
    // below.
    if (action) {
        action();
    }
    Scenes::AllowActivation(load);
}

}  // namespace

bool IsInGameScene()
{
    return Scenes::Active().Name() == PARKING_SCENE_NAME;
}

bool IsInCityScene()
{
    // Matches a part of the name, unlike the other two tests, since the city has several scenes.
    return Scenes::Active().Name().find(CITY_SCENE_NAME) != std::string::npos;
}

bool IsInSplashScene()
{
    return Scenes::Active().Name() == SPLASH_SCENE_NAME;
}

void LoadSceneAsync(std::string_view sceneName, std::function<void()> action)
{
    // Copies the name before the routine starts, because the caller's view may end long before the
    // load does.
    Managers::Instance().StartRoutine(ChangeScene(std::string(sceneName), std::move(action)));
}

Routine ReloadScene()
{
    // The city service makes the whole journey itself, so the cover and cache clearing below are
    // skipped.
    if (IsInCityScene()) {
        Managers::Get<ICityService>().StartCo_AsyncGoToCityScene({});
        co_return;
    }
    co_await CoverScene();
    // The caches are cleared behind the closed cover and before the load, so the reloaded scene
    // does not start with the old entries.
    Toolkit::MaterialExCacheMgr::Ins().ClearCachedMaterial(false);
    if (ISkinService* skins = Managers::Find<ISkinService>()) {
        skins->ResetSkinMgr(false);
    }
    Scenes::Load(Scenes::Active().Name());
}

void RestartGame()
{
    // Emitted first, so that listeners can drop the level before the scene starts to load.
    OnRestartGame().Emit();
    LoadSceneAsync(PARKING_SCENE_NAME);
}

Signal<>& OnRestartGame()
{
    // Built at the first call, so listeners may connect at any time, and all callers share the one
    // signal.
    static Signal<> signal;
    return signal;
}

Until UntilReadyToActivate(Handle sceneLoad)
{
    // Both tests are needed: a held load stops short of done until it is activated, and a failed
    // one may never reach the ready progress. The handle is copied into the condition, which
    // outlives this call.
    return Until([sceneLoad] { return sceneLoad.IsDone() || sceneLoad.Progress() >= Scenes::ReadyProgress; });
}

Node& RequireSceneNode(std::string_view name)
{
    Node* node = World::Get().Find(name);
    if (!node) {
        throw ContentError(fmt::format("the scene has no \"{}\"", name));
    }
    return *node;
}

void SetCurrentUiCanvas(Node* canvas)
{
    s_uiCanvas = canvas;
}

Node* GetCurrentUiCanvas()
{
    return s_uiCanvas ? s_uiCanvas.Get() : World::Get().Find("Canvas");
}

Camera* GetCurrentUiCamera()
{
    // Elsewhere no search is made and the result is null, so callers must test it.
    const Node* node = IsInGameScene() || IsInCityScene() ? World::Get().Find("UICamera") : nullptr;
    return node ? node->Get<Camera>() : nullptr;
}

void ShowInTransitionLoading()
{
    if (LoadScenePanel* transition = ShowTransition()) {
        transition->PlayShrinkMaskAnim();
    }
}

void ShowOutTransitionLoading()
{
    // Makes a new panel, whose hole starts at scale 0 and so looks closed. It destroys itself once
    // open.
    if (LoadScenePanel* transition = ShowTransition()) {
        transition->PlayEnlargeMaskAnim(true);
    }
}

void DismissLoading()
{
    // Reuses a panel that is already in the world instead of loading one, and does nothing when
    // there is none.
    if (const auto transitions = World::Get().FindAll<LoadScenePanel>(); !transitions.empty()) {
        transitions.front()->PlayEnlargeMaskAnim(true);
    }
}

InstanceHandle ShowLoading()
{
    return ShowOverlay("Common/Prefab/Loading/LoadCarSpine.prefab");
}

InstanceHandle ShowNetworkLoading()
{
    return ShowOverlay("Common/Prefab/Loading/NetworkLoading.prefab");
}

}  // namespace Velmora::Utils
