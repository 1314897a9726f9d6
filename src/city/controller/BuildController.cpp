// A visit to the city from its start to its end, and the landscape that it shows.
#include "city/controller/BuildController.h"

#include "Script/Utils/Addressable/AddressableSceneMgr.h"
#include "Script/Utils/Animation/AnimatorCtl.h"
#include "Script/Utils/Debug/LabelInput.h"
#include "Script/Utils/Touch/TouchCameraScaler.h"
#include "Script/Utils/Touch/TouchDragger.h"
#include "Script/Utils/Values/EnumExtention.h"
#include "city/BuildManager.h"
#include "city/buildings/Building.h"
#include "city/buildings/EmojiBubble.h"
#include "city/controller/BuildTutorial.h"
#include "city/panels/BuildCard.h"
#include "core/audio/AudioManager.h"
#include "core/scenes/Utils.h"
#include "core/sync/SyncDataManager.h"
#include "engine/anim/Tweens.h"
#include "engine/input/Gestures.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "hud/counters/CoinHud.h"
#include "platform/base/Log.h"

namespace Velmora {

using namespace Toolkit;

namespace {

// Used for both limits of a pool, idle and in use, and applied to the left and the right pool
// separately.
constexpr int BubblesPerSide = 2;
// Seconds from OnStart until `_loadCompleted` is set.
constexpr float TapDelay = 0.4f;
/// Half-way through the closing transition.
constexpr float UnloadDelay = 0.5f;

// Each bubble type has a pool of its own, so this runs once for each side. The creator keeps
// `assetName` as a view and runs long after this call has returned, so pass a string that outlives
// the pool, such as the literals that OnCreate passes.
template <class Bubble>
void SetUpBubblePool(std::string_view assetName)
{
    ComponentPool<Bubble>& pool = Bubble::Pool::Ins();
    pool.ItemCreator = [assetName] { return Utils::InstantiateFromAALabelCity(assetName, nullptr)->Get<Bubble>(); };
    pool.SetMaxSizeInPool(BubblesPerSide, true);
    pool.SetMaxSizeOutOfPool(BubblesPerSide, true);
    // A bubble that overflows the limits is given up rather than kept: its animation is stopped
    // while its node is still there, and then the node goes.
    pool.ItemDestructorWhenGetOverFlow = [](Ref<Bubble> bubble) {
        bubble->AnmCtl->StopPlay();
        bubble->GetNode().SetActive(false);
        bubble->GetNode().Destroy();
    };
}

}  // namespace

VELMORA_COMPONENT(BuildController);

void BuildController::Describe(TypeBuilder<BuildController>& type)
{
    // The strings are the names by which these fields and handlers are looked up from outside the
    // code. Renaming a member is harmless as long as its string stays the same.
    type.Field("VCamera", &BuildController::_vCamera)
        .Field("PreLoadAAResList", &BuildController::PreLoadAAResList)
        .Field("DebugCanvas", &BuildController::DebugCanvas)
        .Field("CurrentCityIndex", &BuildController::_currentCityIndex)
        .Event("AsyncSwitchToCityAdditiveScene_Next", &BuildController::AsyncSwitchToCityAdditiveScene_Next)
        .Event("AsyncSwitchToCityAdditiveScene_Previous", &BuildController::AsyncSwitchToCityAdditiveScene_Previous);
}

// The cache is chosen by the type argument, so this one is separate from the BuildManager cache
// that OnDestroy clears.
CachedAddressableMgr& BuildController::AssetCache()
{
    return CachedAddressableMgr::Ins<BuildController>();
}

// The order matters. `s_current` is set first, so that whatever is set up below can already find
// the controller. The dragger and the scaler are looked up on `_vCamera`, which must be known by
// then. The signals come last, because their handlers use the parts gathered above them.
void BuildController::OnCreate()
{
    s_current = this;
    RefreshCamera(false);
    // The cache is named before the loading starts, and OnDestroy names the same one again before
    // it releases.
    PreLoadAAResList->Items_SetExternalCache(AssetCache(), true, false);
    PreLoadAAResList->Items_LoadAddressableRefs();
    SetUpBubblePool<EmojiBubble_Left>("EmojiBubble_Left");
    SetUpBubblePool<EmojiBubble_Right>("EmojiBubble_Right");
    FindInterface();
    _dragger = _vCamera->Require<TouchDragger>();
    _scaler = _vCamera->Require<TouchCameraScaler>();

    Gestures::Get().FingerUp.Connect(this, &BuildController::OnFinger);
    Managers::Build().OnCitySceneLoaded.Connect(this, &BuildController::RefreshAfterAdditiveLoaded);
    // Passing true makes the buildings redraw their state, besides picking the next one to work
    // on.
    CoinHud::OnOfferLanded().Connect(this, [this] { RefreshBuildings(true); });
    Managers::SyncData().OnDataUpdated.Connect(this, &BuildController::ShowMergedProgress);
}

void BuildController::OnStart()
{
    EnumExtention::MapEnum<BuildingType>();
    HudUtils::MoveBelowNotch(_screenCanvas->Require("Hud"));
    Managers::Audio().InitAndPlayBuildAudio();
    StartRoutine(AcceptTapsSoon());
    // Blocks until the loads that OnCreate began have finished, so what follows can count on the
    // preloaded assets.
    PreLoadAAResList->Items_WaitForCompletion();
    // The input is optional, and without it there is nothing to fill in.
    if (_currentCityIndex) {
        _currentCityIndex->SetValue(static_cast<float>(Managers::Build().GetCurrentCityId()));
    }
}

Routine BuildController::AcceptTapsSoon()
{
    co_await Seconds(TapDelay);
    _loadCompleted = true;
}

void BuildController::OnDestroy()
{
    EmojiBubble_Left::Pool::DestroyPool();
    EmojiBubble_Right::Pool::DestroyPool();
    // A bubble that has shown a list has forbidden it to release anything.
    PreLoadAAResList->Items_SetExternalCache(AssetCache(), true, false);
    // Must come after the cache has been set again above, or the release would still be forbidden.
    PreLoadAAResList->Items_ReleaseAddressableRefs();
    CachedAddressableMgr::Ins<BuildManager>().ClearAllCaches();
    AnimatorCtl::ClearAnmEventHashSet();
    // The exit button is not the only way out: a link or a change of account also replaces the scene.
    UnLoadCity();
}

// Runs for each landscape that is loaded, and each step feeds the next: the list of buildings is
// filled, then the current one is picked from it, then the camera goes there. The tutorial check
// comes last because it may move the camera again, to the free building.
void BuildController::RefreshAfterAdditiveLoaded(const SceneHandle& handle)
{
    Node* root = AddressableSceneMgr::GetSceneRoot(handle);
    if (!root) {
        throw ContentError(fmt::format("the scene {} is empty", handle.Name()));
    }
    _dragger->SetColliderConstrain2D(root->Require<PolygonCollider>("Cameras/CameraConstrainPos"));
    Node& tileMap = root->Require("TileMap");
    // Looked up with Find, not Require, so a landscape without this node is accepted and
    // BuildingCanvas() then returns null.
    _buildingCanvas = tileMap.Find("BuildingCanvas");
    const std::vector<Building*> buildings = tileMap.GetAllInChildren<Building>();
    _buildings.assign(buildings.begin(), buildings.end());

    // The card may still be open for a building of the previous landscape.
    if (_currentCard) {
        _currentCard->Dismiss();
    }
    // Scene ids count from 0 and the player's numbers from 1, so id 0 reads as 1.
    _indicator->SetKey("Build-Indicator", {std::to_string(Managers::Build().DisPlaySceneId() + 1)});
    RefreshCurrentBuilding();
    GoToCurrentBuilding(false);
    CheckTutorial();
}

// The current building is the first in the list that is neither a gem building nor at its top
// level. With a finished coin building, an unfinished gem building and a coin building at level 2
// of 5, the third is picked. It is null when no such building is left.
void BuildController::RefreshBuildings(bool isRefreshBuildingStateShow)
{
    // A reference reads as null once its building is gone with its scene, and the search below
    // dereferences each entry.
    std::erase(_buildings, nullptr);
    const auto unfinished = std::ranges::find_if(_buildings, [](const Ref<Building>& building) {
        return !building->Data().IsGemBuilding() && !building->Data().IsMaxLevel();
    });
    _currentBuilding = unfinished == _buildings.end() ? nullptr : *unfinished;
    if (isRefreshBuildingStateShow) {
        for (const Ref<Building>& building : _buildings) {
            building->RefreshBuildingStateShow();
        }
    }
}

void BuildController::ShowMergedProgress()
{
    std::erase(_buildings, nullptr);
    for (const Ref<Building>& building : _buildings) {
        // A show that is under way ends on the level that it was bought for.
        if (!building->IsPlayingUnlockPartAnim()) {
            building->InitUnlockShow();
        }
    }
    // Comes after the loop, so that the choice and the states rest on the merged levels.
    RefreshBuildings(true);
}

// The tutorial is on as long as nothing is built in the first city. Otherwise this call switches
// it off and gives the camera back to the player.
void BuildController::CheckTutorial()
{
    SetIsTutorialAndState(!Managers::Build().IsHavingBuildingInFirstCity());
    if (!_isTutorialing) {
        return;
    }
    // A price of zero or less counts as free, the same test by which the card shows its "Free"
    // label.
    const auto gift = std::ranges::find_if(
        _buildings, [](const Ref<Building>& building) { return building->Data().GetUpgradePrice() <= 0; });
    if (gift == _buildings.end()) {
        Log::Error("Have no free build!");
        return;
    }
    // The camera jumps without a tween, as the tutorial's hand appears at a fixed place on the
    // screen and relies on the building being there.
    _vCamera->SetPosition(CameraPositionOver(**gift));
    _buttons->SetActive(false);
    _indicator->GetNode().Parent()->SetActive(false);  // The assistant speaks from its place.
    HudUtils::DisableHud();
    // GetOrAdd keeps a single tutorial even if another landscape is loaded while it runs.
    GetNode().GetOrAdd<BuildTutorial>();
}

// Ties the camera to the tutorial: dragging and zooming are off while it is on. SetIsTutorialing
// changes the flag alone and leaves the camera as it was.
void BuildController::SetIsTutorialAndState(bool isTutorial)
{
    _isTutorialing = isTutorial;
    SetEnableCameraOperation(!isTutorial);
}

// Reuses the first system that is not playing and makes another when all are busy. Three
// overlapping bursts leave three systems in the list, and a later one takes whichever has ended.
void BuildController::PlayUpgradeParticle(Vec3 position)
{
    const auto idle = std::ranges::find_if(_upgradeParticles, [](const auto& each) { return !each->IsPlaying(); });
    const Ref<ParticleSystem> burst =
        idle != _upgradeParticles.end()
            ? *idle
            : _upgradeParticles.emplace_back(
                  Utils::InstantiateFromCommonAb("building_update", _particle.Get())->Require<ParticleSystem>());
    burst->GetNode().SetPosition(position);
    burst->Play();
}

void BuildController::AsyncSwitchToCityAdditiveScene_Next()
{
    Managers::Build().StartTrip(Managers::Build().AsyncSwitchToCityAdditiveScene_Next({}));
}

void BuildController::AsyncSwitchToCityAdditiveScene_Previous()
{
    Managers::Build().StartTrip(Managers::Build().AsyncSwitchToCityAdditiveScene_Previous({}));
}

// Also the handler of the tutorial's button. The exchange lets the first call through and turns
// back the later ones, so the scene is not loaded twice.
void BuildController::OnExitClicked()
{
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    // Progress is sent before the way out begins.
    Managers::SyncData().UploadIfDirty();
    Utils::LoadSceneAsync(Utils::PARKING_SCENE_NAME);
    Tweens::After(this, UnloadDelay, [this] { UnLoadRes(); });
}

// On this way out UnLoadCity runs here and again in OnDestroy, so anything added to it must bear
// being repeated.
void BuildController::UnLoadRes()
{
    SetIsTutorialAndState(false);
    UnLoadCity();
}

// Static, and touches nothing of the controller, so it can run while that is being destroyed.
void BuildController::UnLoadCity()
{
    if (auto* audio = Managers::Find<AudioManager>()) {  // It may have gone first, as the game closes.
        audio->CleanCachedBuildAudio();
    }
    Utils::UnLoadAb(Utils::CITY_NAME);
}

}  // namespace Velmora
