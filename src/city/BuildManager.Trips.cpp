// The way into the city and between its scenes. One of those lies, loaded additively, on top of the base scene.
#include "city/BuildManager.h"

#include "Script/Utils/Addressable/AddressableSceneMgr.h"
#include "Script/Utils/Extention/ExtentionHelper.Values.h"
#include "core/scenes/Utils.h"
#include "engine/anim/Tweens.h"
#include "platform/base/Log.h"

namespace Velmora {

using Toolkit::AddressableSceneMgr;
using Toolkit::ETransitionType;

namespace {

constexpr std::string_view BaseSceneName = "BaseCity";

std::string SceneNameOf(int index)
{
    return fmt::format("{} {}", Utils::CITY_SCENE_NAME, index);
}

// The same prefab serves both ways; the transition type sets the direction.
RoutineHandle CoverScreen()
{
    return AddressableSceneMgr::Ins().AsyncDoTransition(std::string(BuildManager::UI_PATH_BUILD_TRANSITION_OUT),
                                                        ETransitionType::Out);
}

RoutineHandle UncoverScreen()
{
    return AddressableSceneMgr::Ins().AsyncDoTransition(std::string(BuildManager::UI_PATH_BUILD_TRANSITION_IN),
                                                        ETransitionType::In);
}

}  // namespace

void BuildManager::EnterCity()
{
    StartCo_AsyncGoToCityScene([] { AssetBundleHelper::Load(Utils::CITY_NAME); });
}

void BuildManager::StartCo_AsyncGoToCityScene(std::function<void()> callback)
{
    StartTrip(AsyncGoToCityScene(
        [callback = std::move(callback)](const SceneHandle&) { Toolkit::ExtentionHelper::SafeInvoke(callback); }));
}

void BuildManager::StartCo_AsyncSwitchToCityAdditiveScene(int index, SceneCallback callback, bool showOutUI)
{
    StartTrip(AsyncSwitchToCityAdditiveScene(index, std::move(callback), showOutUI));
}

void BuildManager::StartTrip(Routine trip)
{
    // Stops the earlier trip before the new one starts, so that the two do not load scenes against
    // each other.
    _trip.Stop();
    _trip = StartRoutine(std::move(trip));
}

Routine BuildManager::AsyncGoToCityScene(SceneCallback callback)
{
    // The base scene is loaded in Single mode, so running tweens end before the objects that they
    // move are gone.
    Tweens::KillAll();
    co_await CoverScreen();
    const SceneHandle load = AsyncLoadCityScene(BaseSceneName, SceneMode::Single, Activation::Allowed, true);
    co_await load;
    if (load.Succeeded()) {
        // The screen is covered already, hence false. This inner trip also uncovers it, so nothing
        // follows here.
        co_await AsyncSwitchToCityAdditiveScene(_curSceneId, callback, false);
    } else {
        co_await ReturnToPuzzle(std::string(BaseSceneName));
    }
}

Routine BuildManager::AsyncSwitchToCityAdditiveScene(int index, SceneCallback callback, bool showOutUI)
{
    // Set before the first wait, so a further next or previous request counts from the scene being
    // travelled to, not the one still visible.
    _displaySceneId = index;
    if (showOutUI) {
        co_await CoverScreen();
    }
    const SceneHandle load = AsyncLoadCityAdditiveSceneByIndex(index, Activation::Allowed);
    co_await load;
    // Listeners of OnCitySceneLoaded run first, then the callback, and only then is the screen
    // uncovered. After a failure the callback is skipped, and ReturnToPuzzle does the uncovering.
    if (!PresentScene(load)) {
        co_await ReturnToPuzzle(SceneNameOf(index));
        co_return;
    }
    if (callback) {
        callback(load);
    }
    co_await UncoverScreen();
}

Routine BuildManager::AsyncSwitchToCityAdditiveScene_Next(SceneCallback callback)
{
    // Not a coroutine itself, so the target is fixed at the call. With four scenes, 3 is followed
    // by 0.
    return AsyncSwitchToCityAdditiveScene(Toolkit::ExtentionHelper::LoopAdd(_displaySceneId, GetSceneCount(), 1),
                                          std::move(callback), true);
}

Routine BuildManager::AsyncSwitchToCityAdditiveScene_Previous(SceneCallback callback)
{
    // From scene 0 this goes to scene 3.
    return AsyncSwitchToCityAdditiveScene(Toolkit::ExtentionHelper::LoopSubtract(_displaySceneId, GetSceneCount(), 1),
                                          std::move(callback), true);
}

bool BuildManager::PresentScene(const SceneHandle& load)
{
    if (!load.Succeeded()) {
        return false;
    }
    // A listener's ContentError becomes a plain false, which the trip answers like a missing
    // scene. Exceptions of other types pass through.
    try {
        OnCitySceneLoaded.Emit(load);
        return true;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

Routine BuildManager::ReturnToPuzzle(std::string missingScene)
{
    Log::Error("The scene \"{}\" cannot be shown; returning to the puzzle", missingScene);
    // The puzzle comes in before the uncovering, so that the failed scene is not what the player
    // sees.
    co_await Scenes::Load(Utils::PARKING_SCENE_NAME);
    co_await UncoverScreen();
}

SceneHandle BuildManager::AsyncLoadCityAdditiveSceneByIndex(int index, Activation activation, SceneCallback callback)
{
    // Index 2 becomes a scene name that ends in " 2", and the label path made from that name is
    // the address to load.
    return AsyncLoadCityAdditiveScene_Sole(AddressableSceneMgr::GetPathLabelCity(SceneNameOf(index)), activation,
                                           std::move(callback));
}

SceneHandle BuildManager::AsyncLoadCityAdditiveScene_Sole(const std::string& address, Activation activation,
                                                          SceneCallback callback)
{
    return AddressableSceneMgr::Ins().AsyncLoad_SceneAdditiveSole(address, activation, std::move(callback));
}

SceneHandle BuildManager::AsyncLoadCityScene(std::string_view name, SceneMode mode, Activation activation,
                                             bool isAllowSameSceneLoad, SceneCallback callback)
{
    return AddressableSceneMgr::Ins().AsyncLoad_Scene(AddressableSceneMgr::GetPathLabelCity(name), mode, activation,
                                                      isAllowSameSceneLoad, std::move(callback));
}

}  // namespace Velmora
