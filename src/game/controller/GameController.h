// Runs one level in the game scene. Every level starts in a freshly loaded scene, and so with a new controller.
#pragma once

#include "engine/scene/Node.h"
#include "game/levels/GameData.h"
#include "game/lot/Metrics.h"
#include "skins/ISkinnedLevel.h"

#include <array>
#include <optional>

namespace Velmora {

class Button;
class Camera;
class CarController;
class ClipPlayer;
class ExitGateController;
class GuardController;
class ParticleSystem;
class ShakeHand;
class Template;
struct Touch;

/// The places around the car park that a theme fills with scenery.
enum class EScenePart { Start = 0, Top = 0, Bottom, Left, Right, BossTop, End };

class GameController final : public Component, public ISkinnedLevel {
public:
    /// How far, on the ground, a finger must travel along a car before it starts.
    static constexpr float TOUCH_START_CAR_MIN_OFFSET = 0.3f;

    /// Null outside the game scene.
    static GameController* Current() { return s_current.Get(); }

    /// Null until the level has been built. It stays when the run has ended, for the result panels.
    GameData* Data() const { return _data.get(); }
    const Metrics& GetMetrics() const { return _metrics.value(); }
    /// In the order of the level file, without those that have passed the exit.
    const std::vector<Ref<CarController>>& Cars() const { return _cars; }
    const std::vector<Ref<GuardController>>& Guards() const { return _guards; }
    int NumOfCarsInPark() const { return _numOfCarsInPark; }
    /// The cars have dropped in.
    bool IsGameStart() const { return _isGameStart; }
    bool IsGameOver() const { return _isGameOver; }
    /// The level takes swipes, and its time counts.
    bool IsPlayable() const;

    /// The parent of every panel that opens during the level.
    Node& GameCanvas() const { return *_canvas; }
    Node& GemCanvas() const { return *_gemCanvas; }
    Node& GemRoot() const { return *_gemRoot; }
    Node& SkinBtn() const;
    ExitGateController* ExitGate() const { return _exitGate.Get(); }
    Node* GetScenePart(EScenePart part) const { return _tfSceneParts.at(static_cast<int>(part)).Get(); }
    void SetScenePart(EScenePart part, Node* node) { _tfSceneParts.at(static_cast<int>(part)) = node; }

    // Building the level.

    /// A boss level that the player has yet to accept.
    bool IsNewBoss() const { return _data->IsBoss() && _data->IsNew(); }
    /// False while a panel holds the cars and grandmas back. That panel then calls `RebuildCars`.
    bool CanBuildCars() const { return !IsNewBoss() && !_isShowingFestivalPanel; }
    void RebuildCars();
    void BuildWalls() { RefreshWalls(nullptr); }
    void _Init() { _isGameOver = false; }

    // For the cars and the grandmas.

    /// A car has reached the road, or has been thrown out.
    void OnCarMoveOutPark();
    void OnCarDestroyed(const CarController& car);
    void OnFailed();
    bool NeedStopBeforeExitPark(const CarController& waitingCar) const;
    CarController* FindCarAtRect(const Rect& ground) const;
    CarController* FindCarAtPosition(Vec3 point) const;

    // For the result panels. Of the three that reload the scene, only the first call counts.

    void Revive();
    void Replay();
    void Skip();
    void PlayNext();
    bool ShouldShowRateUs() const;
    /// Sends an event with the run's figures.
    void LogEvent(std::string_view name) const;

    // Offers and reminders.

    bool IsShowSTC() const;
    void ShowSkinRemindToast(bool mustShow);
    /// Arms the reminder for the next level, after each of the first skins that the win panel gives.
    void TryToShowSkinToast();
    Routine ShowFestivalEventPanelIfNeed();

    // Effects. Each is pooled for as long as the scene lasts.

    void PlayEmojiAnimationAt(const CarController& car);
    void PlayShakeHand(const CarController& car);
    void PlayCarCoinAt(const CarController& car);
    void RandomShowEmoji();
    void StopRandomShowEmoji() { _isRandomShowEmoji = false; }

    // For the skin manager.

    void ChangeSkin(SkinType skinType) override;
    void BeforeSkinChange(SkinType type) override;
    /// Without a template, the pieces are the common wall.
    void RefreshWalls(std::shared_ptr<Template> wall) override;
    int LevelIndex() const override { return (_data ? _data : GameData::Current())->Index().Index; }
    void ChangeCarSkin();
    void ChangeExhaustSkin();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // GameController.cpp
    Node& CreateContainer(std::string_view name) const;
    void InitGame();
    void LoadPuzzle();
    void BuildCars();
    void BuildObstacles();
    void BuildGrandma();
    void LoadGrandma();
    Routine CheckPlayTutorial();
    void AfterInit();

    // GameController.Scenery.cpp
    /// Fits the view to the screen, again whenever the screen changes.
    void InitCamera();
    void FitCamera();
    void BuildScene();
    void BuildGround();
    void FitGround();

    // GameController.Cars.cpp
    Routine InitCars();
    float GetLayerInterval() const;
    void GenerateGem();
    void RecreateRemainingGem();

    // GameController.Play.cpp
    void HandleTouch(const Touch& touch);
    void GrabCar(const Ray& ray);
    void DragCar(const Ray& ray);
    std::optional<Vec2> FindGroundPoint(const Ray& ray) const;
    Routine WinAfterLastCar();
    Routine CreateWinPanel();
    void SaveProgress();
    Routine FailSequence();
    void Leave();

    // GameController.Hud.cpp
    void BindHud();
    void InitHud();
    void InitCityButton();
    Routine SetIndicator();
    void FadeOutHud();
    void UpdateSkinNotify();
    void OnReplayClick();
    void ClickSettingBtn();
    void OnSkinClick();
    void OnBuildClick();

    // GameController.Offers.cpp
    Routine ShowNotifyDialogIfNeed();
    Routine OfferToFollow();
    Routine GiveAppUpdateReward();
    void OfferMiniGame();

    // GameController.Effects.cpp
    Routine ShowRandomEmojis();

    static inline Ref<GameController> s_current;

    std::shared_ptr<GameData> _data;
    std::optional<Metrics> _metrics;
    /// The camera's from the origin, where the scene put it.
    float _cameraDistance = 0;
    std::vector<Ref<CarController>> _cars;
    std::vector<Ref<GuardController>> _guards;
    int _numOfCarsInPark = 0;
    bool _isGameStart = false;
    bool _isGameOver = false;
    /// The scene is about to be reloaded.
    bool _isLeaving = false;

    Ref<Camera> _mainCamera;
    float _rayMaxDistance = 0;
    /// It stays armed, even after the finger has lifted, until it starts or another car is touched.
    Ref<CarController> _touchingCar;
    Vec2 _touchBeginPosition{0};

    Ref<Node> _sceneContentRootTf;
    Ref<Node> _carRootTf;
    Ref<Node> _wallRootTf;
    Ref<Node> _obstacleRootTf;
    Ref<Node> _gemRoot;
    std::array<Ref<Node>, static_cast<int>(EScenePart::End)> _tfSceneParts;
    Ref<ExitGateController> _exitGate;

    Ref<Node> _canvas;
    Ref<Node> _gemCanvas;
    Ref<Node> _hud;
    Ref<Button> _restartBtn;
    Ref<Button> _settingBtn;
    Ref<Button> _skinBtn;
    Ref<Button> _exitBtn;
    Ref<Button> _buildBtn;
    Ref<Node> _skinNotify;
    Ref<Node> _buildNotify;
    Ref<Node> _forceShowSkinPanel;
    bool _isShowingFestivalPanel = false;

    Ref<Node> _emoji;
    Ref<Node> _carCoin;
    std::vector<Ref<ClipPlayer>> _emojis;
    std::vector<Ref<ShakeHand>> _shakeHands;
    std::vector<Ref<ParticleSystem>> _carCoinParticleList;
    bool _isRandomShowEmoji = true;
};

}  // namespace Velmora
