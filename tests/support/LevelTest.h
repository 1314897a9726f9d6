// The fixture of tests that play a level of their own drawing in the real game scene.
#pragma once

#include "Script/Utils/Lifetime/IndestructibleRoot.h"
#include "city/BuildManager.h"
#include "core/scenes/Utils.h"
#include "core/services/RemoteConfigKeys.h"
#include "engine/assets/Scenes.h"
#include "engine/ui/Label.h"
#include "game/cars/CarController.h"
#include "game/controller/GameController.h"
#include "game/levels/PuzzleStore.h"
#include "levels/package/Drawing.h"
#include "skins/SkinManager.h"
#include "support/GameTest.h"

#include <ranges>

namespace Velmora {

class LevelTest : public GameTest {
protected:
    /// Past the tutorial, and with no gem.
    static constexpr PuzzleIndex PlainLevel{.Index = 5, .GlobalIndex = 5};
    static constexpr std::string_view OneCar = R"(
+----+
|.AA.|
|.aa.|
|.aa.|
|....|
+----+)";

    LevelTest()
    {
        Start();
        RemoteConfig().Values[RemoteConfigKeys::SMASH_THE_CAR_INTERVAL] = "-1";
    }

    /// The run is static, and would otherwise be the next test's.
    ~LevelTest() override { GameData::ClearCurrent(); }

    /// Closes the game and starts it again on the same data, with no level open.
    void Restart()
    {
        Toolkit::ExtentionHelper::S_DestroyIndestructibleRoot();
        RunFrame();
        Start();
    }

    /// Loads the scene with a new run at that level. Its cars have yet to drop in.
    void Load(Puzzle puzzle, PuzzleIndex index = PlainLevel)
    {
        puzzle.Index = index;
        Player().SetCurrentPuzzleIndex(index.GlobalIndex);
        GameData::ClearCurrent();
        GameData* run = GameData::Current().get();
        std::destroy_at(run);
        std::construct_at(run, std::move(puzzle));

        Managers::IsFirstEnterGame = true;
        Analytics().Events.clear();
        Ads().Calls.clear();
        Scenes::Load(Utils::PARKING_SCENE_NAME).Wait();
        RunFrame();
    }

    /// The same, and waits until it takes swipes. Cars are numbered in reading order.
    void Open(std::string_view drawing, PuzzleIndex index = PlainLevel)
    {
        Load(Levels::ParseDrawing(drawing), index);
        RunUntil([] { return Level().IsGameStart(); });
        _cars = Level().Cars();
    }

    /// Until the scene has been loaded afresh, and its level built.
    void AwaitReload()
    {
        RunUntil([old = Ref(Level())] { return !old && GameController::Current() && Level().Data(); });
    }

    /// An active node of the interface, or null. Each name of the path may lie at any depth below the one before.
    static Node* Shown(std::string_view path)
    {
        Node* node = &Level().GameCanvas();
        for (const auto name : std::views::split(path, '/')) {
            node = node ? node->FindDescendant({name.begin(), name.end()}) : nullptr;
        }
        return node && node->IsActiveInScene() ? node : nullptr;
    }

    /// Empty while the label is not shown.
    static std::string TextOf(std::string_view path) { return Shown(path) ? Shown(path)->Require<Label>().Text() : ""; }
    static bool CanTap(std::string_view path) { return Shown(path) && Interface::Get().TapReaches(*Shown(path)); }

    /// Whether or not it would answer.
    void TapAnyway(std::string_view path)
    {
        ASSERT_TRUE(Shown(path)) << path;
        Tap(Interface::ScreenRect(*Shown(path)).Center());
    }

    /// Once it answers and has come to rest: a dialog that is still zooming in would slip from under the finger.
    void TapWhenReady(std::string_view path)
    {
        std::optional<Vec2> before;
        RunUntil([&] {
            const auto now = CanTap(path) ? std::optional(Interface::ScreenRect(*Shown(path)).Center()) : std::nullopt;
            const auto last = std::exchange(before, now);
            return now && last && glm::distance(*now, *last) < 1;
        });
        TapAnyway(path);
    }

    static GameController& Level() { return *GameController::Current(); }
    static bool IsOpen(std::string_view panel) { return Level().GameCanvas().Find(panel) != nullptr; }
    /// Empty once it has been destroyed.
    const Ref<CarController>& Car(int index) const { return _cars.at(index); }

    /// Its south-west corner, in cells.
    Vec2 CellOf(int car) const
    {
        const Vec3 origin = Level().GetMetrics().LeftBottom;
        return Car(car)->GetBoundingBox().Min() - Vec2(origin.x, origin.z);
    }

private:
    void Start() { StartManagers<PuzzleStore, SkinManager, BuildManager>(); }

    std::vector<Ref<CarController>> _cars;
};

}  // namespace Velmora
