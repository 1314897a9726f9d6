// Finds the scene's pieces, and builds the level in them.
#include "game/controller/GameController.h"

#include "core/player/UserDataManager.h"
#include "core/scenes/HudUtils.h"
#include "core/scenes/Utils.h"
#include "core/services/IAdRules.h"
#include "core/startup/Managers.h"
#include "core/update/UpdateManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/lot/EmojiCache.h"
#include "game/lot/ExitGateController.h"
#include "game/lot/GuardController.h"
#include "game/lot/Tags.h"
#include "game/lot/TemplateCache.h"
#include "game/lot/WallController.h"
#include "game/panels/ChallengeBossPanel.h"
#include "game/tutorial/TutorialController.h"
#include "skins/SkinManager.h"

namespace Velmora {

// Prepares the scene and builds one level in it. OnCreate finds or makes the nodes and binds the
// HUD without reading level data. OnStart leaves the rest to the callback of the update dialog,
// where InitGame loads the data, sets up the HUD and camera, and then places the scenery and
// walls. Cars and grandmas are held back while CanBuildCars is false, and come later through
// RebuildCars. The saved theme is applied last, when the exit gate can listen for it.
VELMORA_COMPONENT(GameController);

namespace {

// This root and the one below must already exist in the scene, while OnCreate makes the four
// containers after them.
constexpr std::string_view Str_SceneRoot = "SceneRoot";
constexpr std::string_view Str_SceneContentRoot = "SceneContentRoot";
constexpr std::string_view Str_CarRoot = "CarRoot";
constexpr std::string_view Str_WallRoot = "WallRoot";
constexpr std::string_view Str_ObstaclesRoot = "ObstaclesRoot";
constexpr std::string_view Str_GemRoot = "GemRoot";

/// In the order of `EScenePart`.
constexpr std::array ScenePartNames{"top", "bottom", "left", "right", "bossTop"};

/// A run that is shorter has not been played yet.
constexpr float UnplayedDuration = 0.1f;

void InitObstacles(Node& obstacle)
{
    constexpr Vec3 BoxSize{0.9f, 1, 0.9f};
    obstacle.SetTag(std::string(Tags::Obstacles));
    // The box is 1 high and centred at 0.5, so it stands on the obstacle's origin instead of
    // sinking halfway below it.
    obstacle.Add<BoxCollider>(Axis::Up * BoxSize.y / 2.0f, BoxSize);
}

}  // namespace

void GameController::OnCreate()
{
    s_current = this;
    // The skin manager may not exist yet, in which case the level is not registered with it.
    if (SkinManager* skins = Managers::Find<SkinManager>()) {
        skins->SetLevel(*this);
    }

    _sceneContentRootTf = Utils::RequireSceneNode(Str_SceneRoot).Require(Str_SceneContentRoot);
    // The names are matched to `EScenePart` by position: index 4 takes "bossTop" for `BossTop`. A
    // new part needs its name at the same place.
    for (std::size_t part = 0; part < _tfSceneParts.size(); ++part) {
        _tfSceneParts[part] = _sceneContentRootTf->Require(ScenePartNames[part]);
    }
    _carRootTf = CreateContainer(Str_CarRoot);
    _wallRootTf = CreateContainer(Str_WallRoot);
    _obstacleRootTf = CreateContainer(Str_ObstaclesRoot);
    _gemRoot = CreateContainer(Str_GemRoot);
    _exitGate = GetNode().Require<ExitGateController>("Exit");

    _canvas = Utils::RequireSceneNode("GameCanvas");
    _gemCanvas = _canvas->Require("GemCanvas");
    _emoji = _canvas->Require("Emoji");
    _carCoin = _canvas->Require("CarCoin");
    Utils::SetCurrentUiCanvas(_canvas.Get());
    EmojiCache::PreLoad();
    BindHud();
}

Node& GameController::CreateContainer(std::string_view name) const
{
    return Node::Create(std::string(name), _sceneContentRootTf.Get());
}

void GameController::OnStart()
{
    // Without the managers nothing is built: `_data` stays null, and `_isGameStart` stays false,
    // which keeps OnUpdate idle.
    if (!Managers::IsReady()) {
        return;
    }
    _mainCamera = Camera::Main();
    _mainCamera->SetSortAxis(std::nullopt);

    Managers::Updates().ShowDialogIfNeed(Guard([this] {
        InitGame();
        Managers::Ads().ShowBanner();
        Managers::Ads().ShowInterstitial(AdUnit::GameEnter);
    }));
}

void GameController::InitGame()
{
    _Init();
    // Sets `_data`, which the steps below read.
    LoadPuzzle();
    InitHud();
    // Creates `_metrics`, so it must come before the scenery, ground, walls and obstacles that are
    // placed by it.
    InitCamera();
    BuildScene();
    BuildGround();
    BuildCars();
    BuildWalls();
    BuildObstacles();
    BuildGrandma();

    ShowSkinRemindToast(false);
    StartRoutine(CheckPlayTutorial());
    StartRoutine(ShowNotifyDialogIfNeed());
    // A run resumed at 12 seconds was entered before and is not logged again.
    if (_data->Duration < UnplayedDuration) {
        LogEvent("Game_enter");
    }
    // Cleared only now, because CanBuildCars and ShowNotifyDialogIfNeed depend on it. Cleared
    // before BuildCars, it would let the cars of a new boss level drop in before the player
    // accepts.
    _data->SetIsNew(false);
    Managers::IsFirstEnterGame = false;
    AfterInit();
}

void GameController::LoadPuzzle()
{
    _data = GameData::Current();
    _numOfCarsInPark = static_cast<int>(_data->Puzzle.Cars.size());
    // A new boss level opens with its challenge in place of the transition. The transition is also
    // left out on the first entry, which InitGame marks as past at its end.
    if (IsNewBoss()) {
        Panel::Open(ChallengeBossPanel::PATH, _canvas.Get()).Wait();
    } else if (!Managers::IsFirstEnterGame) {
        Utils::ShowOutTransitionLoading();
    }
}

void GameController::BuildCars()
{
    if (CanBuildCars()) {
        StartRoutine(InitCars());
    }
}

void GameController::BuildGrandma()
{
    if (CanBuildCars()) {
        LoadGrandma();
    }
}

void GameController::RebuildCars()
{
    // CanBuildCars is not asked here, as the panel that held the cars back makes the call.
    // LoadGrandma appends to `_guards`, so a second call would add the grandmas twice.
    StartRoutine(InitCars());
    LoadGrandma();
}

void GameController::RefreshWalls(std::shared_ptr<Template> wall)
{
    // Hidden first, so that the old pieces are out of the way even if their destruction finishes
    // later.
    _wallRootTf->SetActive(false);
    _wallRootTf->Destroy();
    _wallRootTf = CreateContainer(Str_WallRoot);

    for (const auto [side, along] : _data->Puzzle.Wall.Pieces()) {
        Node& piece = wall ? wall->Instantiate() : TemplateCache::InstantiateWall();
        piece.SetParent(_wallRootTf.Get(), Keep::LocalPose);
        piece.Add<WallController>().Init(along, side);
    }
}

void GameController::BuildObstacles()
{
    for (const IVec2 cell : _data->Puzzle.Obstacles) {
        Node& obstacle = TemplateCache::InstantiateObstancleRandomly();
        obstacle.SetParent(_obstacleRootTf.Get(), Keep::LocalPose);
        obstacle.SetLocalPosition(_metrics->GetObstaclesPos(cell));
        InitObstacles(obstacle);
    }
}

void GameController::LoadGrandma()
{
    for (const GrandmaData& grandma : _data->Puzzle.Grandmas) {
        // A path needs two points to be walked, so a grandma with one point or none is left out.
        if (grandma.PathPoints.size() > 1) {
            GuardController& guard = TemplateCache::InitantiateGrandma().GetOrAdd<GuardController>();
            guard.SetPathPositions(*_metrics, grandma.PathPoints);
            guard.ApplySkin();
            _guards.emplace_back(guard);
        }
    }
}

Routine GameController::CheckPlayTutorial()
{
    constexpr int LastTutorialLevel = 2;
    constexpr float UntilCarsExist = 0.2f;

    // Global levels 0 to 2 go on to the tutorial, and level 3 is the first to return here.
    if (_data->Index().GlobalIndex > LastTutorialLevel) {
        co_return;
    }
    if (_data->Index().Index == 0) {
        _hud->SetActive(false);
        HudUtils::DisableHud();
    }
    // InitCars runs as a routine of its own, so `_cars` may not be filled yet when this one
    // starts.
    co_await Seconds(UntilCarsExist);
    GetNode().Add<TutorialController>().InitTutorialPanel(_data->Puzzle, _cars);
}

void GameController::AfterInit()
{
    constexpr float RayReach = 1.5f;

    SkinManager& skins = Managers::Skin();
    // Earlier listeners are dropped, and this level's gate is connected before ChangeSkin so that
    // it hears of the saved theme.
    skins.OnThemeSkinChanged().Clear();
    skins.OnThemeSkinChanged().Connect(_exitGate.Get(), &ExitGateController::Refresh);
    skins.ChangeSkin(SkinType::Theme, Managers::UserData().CurrentThemeSkin());

    // Must follow InitCamera, which fits the camera and creates the metrics. With the camera 20
    // from the park's centre, rays reach 30, and so also touch ground beyond the centre.
    _rayMaxDistance = RayReach * glm::distance(_mainCamera->GetNode().Position(), _metrics->GetParkCenter());
}

}  // namespace Velmora
