/*
 * Runs a scene change in two steps: a load that is held back, then a routine that waits for it,
 * activates it and reports the result. The static functions share one helper node, which keeps the
 * latest load's handle and runs the routines. Because that node outlives scene changes, a routine
 * can finish after the old scene has gone.
 */
#include "core/scenes/SceneHelper.h"

#include "core/scenes/LoadScenePanel.h"
#include "core/scenes/Utils.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Scene.h"

namespace Velmora {

SceneHelper& SceneHelper::Instance()
{
    if (!s_instance) {
        Node& node = Node::Create("SceneHelper");
        node.KeepAcrossScenes();
        s_instance = node.Add<SceneHelper>();
    }
    return *s_instance;
}

void SceneHelper::LoadScene(std::string_view name, Callback callback)
{
    LoadSceneWaittingForActive(name);
    AllowSceneActivation(std::move(callback));
}

void SceneHelper::ReloadScene()
{
    LoadScene(Scenes::Active().Name());
}

void SceneHelper::LoadSceneWaittingForActive(std::string_view name)
{
    // A later load overwrites this handle, so AllowSceneActivation can no longer reach the earlier
    // one.
    Instance()._loadingSceneHandle = Scenes::Load(name, SceneMode::Single, Activation::Held);
}

void SceneHelper::AllowSceneActivation(Callback callback)
{
    SceneHelper& helper = Instance();
    helper.StartRoutine(helper.Activate(helper._loadingSceneHandle, std::move(callback)));
}

void SceneHelper::LoadSceneWithAnim(std::string_view name, Callback callback)
{
    LoadSceneWaittingForActive(name);
    // Activate reports either outcome, so this wrapper drops the successes.
    const auto reportFailure = [callback = std::move(callback)](bool isOk) {
        if (!isOk && callback) {
            callback(false);
        }
    };
    SceneHelper& helper = Instance();
    helper.StartRoutine(helper.ActivateWhenCovered(helper._loadingSceneHandle, reportFailure));
}

void SceneHelper::ReloadSceneWithAnim()
{
    LoadSceneWithAnim(Scenes::Active().Name());
}

Routine SceneHelper::Activate(SceneHandle load, Callback callback)
{
    co_await Utils::UntilReadyToActivate(load);
    // A held load that is already done has failed, so there is nothing to activate.
    if (!load.IsDone()) {
        Tweens::KillAll();
        Scenes::AllowActivation(load);
        co_await load;
    }
    if (callback) {
        callback(load.Succeeded());
    }
}

Routine SceneHelper::ActivateWhenCovered(SceneHandle load, Callback callback)
{
    Utils::ShowInTransitionLoading();
    // The load goes on during this wait, so the two times overlap.
    co_await Seconds(LoadScenePanel::ShrinkMaskDuration);
    co_await Activate(load, callback);
}

}  // namespace Velmora
