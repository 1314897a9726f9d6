// Turns swipes into moves, and decides how the level ends.
#include "game/controller/GameController.h"

#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IAdRules.h"
#include "core/services/IAnalytics.h"
#include "core/services/IRemoteConfig.h"
#include "core/services/RemoteConfigKeys.h"
#include "core/settings/QuitPanel.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "game/cars/CarController.h"
#include "game/controller/LevelRules.h"
#include "game/panels/BossFailPanel.h"
#include "game/panels/BossWinPanel.h"
#include "game/panels/FailPanel.h"
#include "game/panels/WinPanel.h"
#include "platform/base/Numbers.h"

namespace Velmora {

namespace {

// Carries a level from the first touch to the reload of the scene. OnUpdate counts the time and
// hands on one touch: GrabCar arms a car, and DragCar starts it once the finger has gone far
// enough. Cars report back through OnCarMoveOutPark and OnFailed, which start the win and fail
// routines. `_isGameOver` shuts out input and further failures, and `_isLeaving` lets just one
// reload begin. A win is saved before its effects and panel appear.
constexpr std::string_view CarLayer = "Car";
constexpr std::string_view GroundLayer = "ParkGround";

/// Ends the run of `level`, and gives the level to play next. A merge with the server's copy may have gone further
/// meanwhile, and no level of the way there is skipped.
int MoveOnFrom(int level)
{
    UserDataManager& player = Managers::UserData();
    // With level 7 and a stored index of 7 the next is 8. If a merge has raised the stored index
    // to 12, it stays 12.
    const int next = std::max(player.CurrentPuzzleIndex(), level + 1);
    player.SetCurrentPuzzleIndex(next);
    // This is the count that IsShowSTC compares with the remote interval.
    player.SetLastSTCInterval(SaturatingAdd(player.LastSTCInterval(), 1));
    // The controller holds a shared pointer of its own, so the result panels and LogEvent can
    // still read the finished run.
    GameData::ClearCurrent();
    return next;
}

}  // namespace

bool GameController::IsPlayable() const
{
    // An open panel pauses the level: neither the clock nor the touches advance until the count is
    // back at zero.
    return _isGameStart && !_isGameOver && Panel::ShowingCount() == 0;
}

void GameController::OnUpdate()
{
    if (!IsPlayable()) {
        return;
    }
    _data->Duration += Time::Delta();
    // Only the first touch is followed, so a second finger cannot drag another car.
    if (!Input::Touches().empty()) {
        HandleTouch(Input::Touches().front());
    }
    if (Input::BackPressed()) {
        Panel::Open(QuitPanel::PATH, _canvas.Get());
    }
}

void GameController::HandleTouch(const Touch& touch)
{
    const Ray ray = _mainCamera->ScreenPointToRay(touch.Position);
    // The interface is asked only when the finger comes down, so a drag that wanders over a button
    // still moves its car. The lift counts as a drag too, which catches a swipe too quick to pass
    // the offset earlier.
    if (touch.Phase == TouchPhase::Began && !Interface::Get().IsFingerOver(touch.Finger)) {
        GrabCar(ray);
    } else if ((touch.Phase == TouchPhase::Moved || touch.Phase == TouchPhase::Ended) && _touchingCar) {
        DragCar(ray);
    }
}

void GameController::GrabCar(const Ray& ray)
{
    const std::optional<RayHit> hit = Physics::Raycast(ray, _rayMaxDistance, Layer(CarLayer));
    CarController* car = hit ? hit->Target->Get<CarController>() : nullptr;
    if (!car || !car->IsMovable()) {
        return;
    }
    // The ray is carried on from the car to the ground, so that both ends of the drag are measured
    // on the same surface. Starting from the hit on the car's body would make a finger at rest
    // look as if it had moved.
    if (const std::optional<Vec2> ground = FindGroundPoint({hit->Point, ray.Direction})) {
        _touchingCar = car;
        _touchBeginPosition = *ground;
    }
}

void GameController::DragCar(const Ray& ray)
{
    const std::optional<Vec2> ground = FindGroundPoint(ray);
    if (!ground) {
        return;
    }
    const Vec2 drag = *ground - _touchBeginPosition;
    // Only travel along the car counts. For a vertical car a drag of (0.5, 0.2) gives 0.2, below
    // the 0.3 needed, while (0.1, -0.4) gives 0.4 and starts it backwards. The y of the drag is
    // the world's z, as FindGroundPoint returns it.
    const Vec3 along = _touchingCar->Data().IsVertical() ? Axis::Forward * drag.y : Axis::Right * drag.x;
    if (glm::length(along) > TOUCH_START_CAR_MIN_OFFSET) {
        // Disarmed as it starts, so the rest of the same swipe cannot start it again.
        std::exchange(_touchingCar, nullptr)->StartMove(OrientationExtensions::GetOrientation(along));
    }
}

std::optional<Vec2> GameController::FindGroundPoint(const Ray& ray) const
{
    const std::optional<RayHit> hit = Physics::Raycast(ray, _rayMaxDistance, Layer(GroundLayer));
    return hit ? std::optional(Vec2(hit->Point.x, hit->Point.z)) : std::nullopt;
}

bool GameController::NeedStopBeforeExitPark(const CarController& waitingCar) const
{
    return std::ranges::any_of(_cars, [&](const auto& car) { return car->IsPassingCar(waitingCar); });
}

CarController* GameController::FindCarAtRect(const Rect& ground) const
{
    // If several cars overlap the rectangle, the earliest in `_cars` is returned, and null if none
    // does.
    const auto found = std::ranges::find_if(_cars, [&](const auto& car) { return car->Overlaps(ground); });
    return found != _cars.end() ? found->Get() : nullptr;
}

CarController* GameController::FindCarAtPosition(Vec3 point) const
{
    const auto found = std::ranges::find_if(_cars, [&](const auto& car) { return car->Contains(point); });
    return found != _cars.end() ? found->Get() : nullptr;
}

void GameController::OnCarDestroyed(const CarController& car)
{
    // The list shrinks here, but the count of parked cars falls in OnCarMoveOutPark. A car on the
    // road is thus out of the count and still found by the searches above.
    std::erase(_cars, &car);
}

void GameController::OnCarMoveOutPark()
{
    // LoadPuzzle sets the count from the level, so with three cars the third call brings it to 0
    // and starts the win.
    if (--_numOfCarsInPark <= 0) {
        StartRoutine(WinAfterLastCar());
    }
}

Routine GameController::WinAfterLastCar()
{
    constexpr float DriveOffTime = 1;

    FadeOutHud();
    co_await Seconds(DriveOffTime);
    // During the wait a car on the road may have failed, or the scene may have begun to leave.
    // Either sets the flag, and the win is dropped.
    if (!_isGameOver) {
        co_await CreateWinPanel();
    }
}

Routine GameController::CreateWinPanel()
{
    constexpr float Beat = 0.2f;

    // The flag and the save come before the first wait: a late failure is then ignored, and
    // closing the game during the effects does not lose the win.
    _isGameOver = true;
    LogEvent("Game_finish");
    SaveProgress();

    Managers::Audio().PlayOneShot(AudioEffects::Popper);
    Managers::Vibration().PlayVibration();
    Utils::CreateDoneParticle(_canvas.Get());
    co_await Seconds(Beat);
    // The advertisement gives way on levels where the player is due to be asked for a rating.
    if (!ShouldShowRateUs()) {
        Managers::Ads().ShowInterstitial(AdUnit::GameFinish);
    }
    co_await Seconds(Beat);
    Managers::Audio().PlayOneShot(AudioEffects::Win);
    // The three waits add up to 0.8 seconds between the effects and the panel.
    co_await Seconds(2 * Beat);
    Panel::Open(_data->IsBoss() ? BossWinPanel::PATH : WinPanel::PATH, _canvas.Get());
}

void GameController::SaveProgress()
{
    UserDataManager& player = Managers::UserData();
    const int level = _data->Index().GlobalIndex;
    if (LevelRules::IsMilestone(level)) {
        Managers::Analytics().LogEvent(fmt::format("Stage_clear_{}", level));
    }
    const int next = MoveOnFrom(level);
    // The panel's prize is noted with the win, so that a kill before the player chooses loses neither.
    if (_data->IsBoss()) {
        player.SetCompletedBossPuzzleCount(player.CompletedBossPuzzleCount() + 1);
        player.OwePrize(VictoryPanel::PRIZE, {.Coins = BossWinPanel::RewardCoins, .CoinWay = CoinEarnWay::Boss});
    } else {
        player.SetCompletedClassicPuzzleCount(player.CompletedClassicPuzzleCount() + 1);
        if (player.IsBoxFull()) {
            player.OwePrize(VictoryPanel::PRIZE, {.Coins = player.GetCurrentBoxReward(), .CoinWay = CoinEarnWay::Box});
        }
    }
    Managers::Ads().SetGameLevel(next);
}

bool GameController::ShouldShowRateUs() const
{
    return Managers::UserData().RateUsEnabled() && !_data->IsBoss() &&
           LevelRules::IsListed(Managers::Firebase().GetStringRemoteConfig(RemoteConfigKeys::RATE_SHOW),
                                _data->Index().Index);
}

void GameController::OnFailed()
{
    // Several cars may fail in one crash, and only the first report counts. FailSequence sets the
    // flag before it waits, so reports during the pause are ignored as well.
    if (!_isGameOver) {
        StartRoutine(FailSequence());
    }
}

Routine GameController::FailSequence()
{
    constexpr float WatchTheCarFly = 0.8f;

    _isGameOver = true;
    ++_data->FailCount;
    LogEvent("Game_fail");
    co_await Seconds(WatchTheCarFly);
    Panel::Open(_data->IsBoss() ? BossFailPanel::PATH : FailPanel::PATH, _canvas.Get());
}

void GameController::Revive()
{
    if (!_data) {
        return;
    }
    ++_data->ReviveCount;
    LogEvent("Game_revive");
    // Cars that are still on the road need no more help from the player.
    if (_numOfCarsInPark <= 0) {
        StartRoutine(CreateWinPanel());
    } else {
        // Clearing the flag lets touches and time run again once no panel is showing, and lets a
        // later crash fail the level again.
        _isGameOver = false;
    }
    RecreateRemainingGem();
}

void GameController::Replay()
{
    // `_isGameOver` is not tested here, since a result panel replays after the end. OnReplayClick
    // makes that test for the button.
    if (_isLeaving) {
        return;
    }
    if (_data) {
        ++_data->ReplayCount;
        LogEvent("Game_replay");
    }
    Leave();
}

void GameController::Skip()
{
    if (_isLeaving) {
        return;
    }
    LogEvent("Game_skip");
    // Without a loaded level, the saved index stands for the level being skipped.
    MoveOnFrom(_data ? _data->Index().GlobalIndex : Managers::UserData().CurrentPuzzleIndex());
    Leave();
}

void GameController::PlayNext()
{
    // Going on needs a finished level, unlike Replay and Skip, which also work in the middle of
    // one.
    if (_isLeaving || !_isGameOver) {
        return;
    }
    LogEvent("Game_finish_next");
    GameData::ClearCurrent();
    Leave();
    Managers::SyncData().UploadIfDirty();
}

void GameController::Leave()
{
    // Cars drive on behind the transition, and must neither win nor fail there.
    _isLeaving = true;
    _isGameOver = true;
    StartRoutine(Utils::ReloadScene());
}

void GameController::LogEvent(std::string_view name) const
{
    // With no level there are no figures to send, so the name goes out inside a separate event
    // instead of being lost.
    if (!_data) {
        Managers::Analytics().LogEvent("Game_data_null", {{"name", std::string(name)}});
        return;
    }
    Managers::Analytics().LogEvent(name, {{"lv", _data->Index().GlobalIndex},
                                          {"type", _data->IsBoss() ? "boss" : "classic"},
                                          {"idx", _data->Index().Index},
                                          {"duration", _data->Duration},
                                          {"steps", _data->StepCount},
                                          {"replays", _data->ReplayCount},
                                          {"fails", _data->FailCount},
                                          {"revives", _data->ReviveCount},
                                          {"ver", _data->Puzzle.DataVersion}});
}

}  // namespace Velmora
