/*
 * Ties the car, the player, the camera and the hit button into one round. OnCreate finds the nodes
 * and starts loading the sounds; OnStart hands out the data and the links, then starts the intro,
 * which lets taps in when it ends. Taps on the button and beside it meet in OnHitButtonClick and
 * become attacks. The car's signal leads to GameEnd, which logs the round, clears the controls
 * and, after a pause, books the prize and opens the win panel. Assets fetched on the way share one
 * table of handles, released with the scene.
 */
#include "minigame/STC_GameController.h"

#include "core/audio/AudioManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "core/visual/UISpriteAnim.h"
#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/UiTweens.h"
#include "minigame/STCAudioEffects.h"
#include "minigame/fight/STC_CameraController.h"
#include "minigame/fight/STC_CarController.h"
#include "minigame/fight/STC_PlayerController.h"
#include "minigame/hud/HealthBar.h"
#include "minigame/hud/PointerTriggers.h"
#include "minigame/panels/STC_WinPanel.h"

#include <fmt/format.h>

namespace Velmora::STC {
namespace {

// Seconds for each picture of the hand, so 20 pictures a second.
constexpr float HandFrameTime = 0.05f;
/// How far the hit button's label sinks under the finger.
constexpr Vec3 TextDip{0, -5, 0};
constexpr float HudFadeTime = 0.5f;

}  // namespace

VELMORA_COMPONENT(STC_GameController);

void STC_GameController::Describe(TypeBuilder<STC_GameController>& type)
{
    type.Event("HitButtonTextDown", &STC_GameController::HitButtonTextDown)
        .Event("HitButtonTextUp", &STC_GameController::HitButtonTextUp);
}

void STC_GameController::OnCreate()
{
    // Effects::Make reaches the controller through this without a test for null, so it has to be
    // set before any effect is made.
    s_current = this;
    _gameCanvasTf = Utils::RequireSceneNode("Canvas");
    _cameraController = Utils::RequireSceneNode("Cameras").Require<STC_CameraController>();
    _player = GameRoot().Require<STC_PlayerController>("STC_Player");
    _car = GameRoot().Require<STC_CarController>("STC_Car");
    _hitBtnTransform = _gameCanvasTf->Require("HitButton");
    _hitBtnTextTransform = _hitBtnTransform->Require("Text");
    _handAnim = _gameCanvasTf->Require<UISpriteAnim>("TutorialHand");

    _hitBtnTransform->Require<Button>().Clicked.Connect(this, &STC_GameController::OnHitButtonClick);
    Managers::Audio().LoadSTCAudio(
        Guard([this] { Managers::Audio().PlayAudio(STCAudioEffects::Bgm, true, &GetNode()); }));
}

void STC_GameController::OnStart()
{
    _startTime = Time::RealTime();
    _car->Init(_data.CarData);
    _car->OnCarUnderAttacked.Connect(this, &STC_GameController::OnCarUnderAttacked);
    _player->CameraController = _cameraController;
    _player->TargetCar = _car;
    _handAnim->InitSprites(Utils::GetHandsSprites(GetNode()), true, true, HandFrameTime, 0);
    // The intro moves the player and the camera, so it starts once both are set up.
    StartRoutine(PlayIntro());
    Managers::Analytics().LogEvent("STC_enter");
}

void STC_GameController::OnUpdate()
{
    const std::span<const Touch> touches = Input::Touches();
    // Only the first touch counts, and only in the frame in which it begins. A finger over the
    // interface is left out because the button reports its own clicks, and one tap would otherwise
    // count twice.
    if (!touches.empty() && touches[0].Phase == TouchPhase::Began &&
        !Interface::Get().IsFingerOver(touches[0].Finger)) {
        OnHitButtonClick();
    }
}

// When the game closes, the managers may go before the scene.
void STC_GameController::OnDisable()
{
    if (AudioManager* audio = Managers::Find<AudioManager>()) {
        audio->StopAudio(&GetNode());
    }
}

void STC_GameController::OnDestroy()
{
    if (AudioManager* audio = Managers::Find<AudioManager>()) {
        audio->ReleaseSTCAudio();
    }
    // One handle is kept for each name, so one release for each is enough, however often the asset
    // was asked for.
    for (const auto& [address, handle] : _handles) {
        handle.Release();
    }
}

Node& STC_GameController::GameRoot()
{
    // Looked up on first use, so a component that asks before this one's OnCreate still gets it.
    if (!_gameRoot) {
        _gameRoot = Utils::RequireSceneNode("SceneRoot");
    }
    return *_gameRoot;
}

std::shared_ptr<Asset> STC_GameController::GetAnyAsset(std::string_view name)
{
    if (const auto known = _handles.find(name); known != _handles.end()) {
        return known->second.Result();
    }
    const Handle handle = Assets::LoadAnyAsync(name);
    std::shared_ptr<Asset> asset = handle.Wait();
    // A failed load is not remembered, so the next request for that name tries again. A loaded
    // asset is answered from the table without a second handle.
    if (asset) {
        _handles.emplace(name, handle);
    }
    return asset;
}

Node* STC_GameController::InstantiateAsset(std::string_view name, Node* parent)
{
    // An asset of another type fails the cast in GetAsset and gives null here too.
    const std::shared_ptr<Template> original = GetAsset<Template>(name);
    return original ? &original->Instantiate(parent) : nullptr;
}

void STC_GameController::MovePlayerTo(int index)
{
    // Index 1 looks for "PlayerPositions/Position_1", so the scene must hold a node for each index
    // in use.
    const Node& place = GameRoot().Require(fmt::format("PlayerPositions/Position_{}", index));
    _player->MoveTo(place.Position(), place.Rotation());
}

Routine STC_GameController::PlayIntro()
{
    constexpr float OverviewTime = 0.72f;
    constexpr float SwoopTime = 0.3f;

    Utils::ShowOutTransitionLoading();
    MovePlayerTo(1);
    co_await Seconds(OverviewTime);
    _cameraController->LinearToShot(Shot::FirstRound, SwoopTime);
    // Waits exactly as long as the camera travels. Taps therefore start to count after 0.72 + 0.3
    // = 1.02 s, with the camera in place.
    co_await Seconds(SwoopTime);
    _isTouchable = true;
}

void STC_GameController::OnHitButtonClick()
{
    // Taps during the intro or after the end are dropped before the count, so they do not appear
    // in the logged clicks.
    if (_isGameOver || !_isTouchable) {
        return;
    }
    ++_clickCount;
    _player->Attack();
    _handAnim->GetNode().SetActive(false);
}

void STC_GameController::HitButtonTextDown()
{
    // Shifts the label from where it stands, not to a fixed place. Each call needs its
    // HitButtonTextUp: -5 and then +5 brings the label back to its rest height.
    _hitBtnTextTransform->SetLocalPosition(_hitBtnTextTransform->LocalPosition() + TextDip);
}

void STC_GameController::HitButtonTextUp()
{
    _hitBtnTextTransform->SetLocalPosition(_hitBtnTextTransform->LocalPosition() - TextDip);
}

void STC_GameController::OnCarUnderAttacked()
{
    // The last hit may overshoot, from 5 to -10 for example, so a test for exactly 0 would miss
    // it.
    if (_car->Health() <= 0) {
        _hitBtnTransform->SetActive(false);
        GameEnd();
    }
}

void STC_GameController::GameEnd()
{
    // Gives the old value while setting the new one: the first call sees false and goes on, and
    // later calls return. Restore sets it back to false.
    if (std::exchange(_isGameOver, true)) {
        return;
    }
    // The cast drops the fraction, so a round of 12.9 is logged as 12.
    const int duration = static_cast<int>(Time::RealTime() - _startTime);
    Managers::Analytics().LogEvent("STC_done", {{"duration", duration}, {"click", _clickCount}});
    _car->CarHealthBar().FadeOut(HudFadeTime);
    HideHitButton();
    StartRoutine(ShowDialog());
}

void STC_GameController::HideHitButton()
{
    // Without its triggers the fading button no longer moves its label when pressed.
    _hitBtnTransform->Require<PointerTriggers>().Clear();
    Tweens::Fade(_hitBtnTransform->Require<CanvasGroup>(), 0, HudFadeTime).Play();
    _hitBtnTransform->Require<Button>().Clicked.Clear();
}

Routine STC_GameController::ShowDialog()
{
    co_await Seconds(1.4f);  // Let the car blow up before the panel covers it.
    // The prize is on the player's record before the panel is made, so it does not depend on the
    // panel's loading.
    Managers::UserData().OwePrize(STC_WinPanel::PRIZE, {.Coins = _data.ExplodeRewardCoin,
                                                        .CoinWay = CoinEarnWay::SmashTheCar,
                                                        .Gems = _data.ExplodeRewardGem,
                                                        .GemWay = GemEarnWay::SmashTheCar});
    Utils::CreateDoneParticle(_gameCanvasTf.Get());
    InstantiateAsset(STC_WinPanel::PATH, Utils::GetCurrentUiCanvas());
}

void STC_GameController::Restore()
{
    // With the flag down, taps and GameEnd work again. The intro is not replayed, and _isTouchable
    // stays as it was.
    _isGameOver = false;
    _cameraController->Restore();
    _car->Restore();
    _player->Restore();
    MovePlayerTo(1);
}

}  // namespace Velmora::STC
