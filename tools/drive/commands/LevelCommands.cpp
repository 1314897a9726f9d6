// Playing a level, and what `state` says about it and the player.
#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "core/ui/panels/Panel.h"
#include "drive/Commands.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "game/cars/CarController.h"
#include "game/controller/GameController.h"
#include "game/lot/GuardController.h"

namespace Velmora::Drive {
namespace {

// In world units, so the length on the screen depends on the camera.
constexpr float SwipeLength = 1.5f;
constexpr int SwipeFrames = 3;

// A level counts only once it has its data. The functions below dereference that data on the
// strength of this check.
const GameController* BuiltLevel()
{
    const GameController* level = GameController::Current();
    return level && level->Data() ? level : nullptr;
}

// The number by which users know a car: its place in the puzzle's list, found by comparing data.
// `state` reports it as "index" and `swipe` takes it. Needs a built level.
int PlaceInFile(const CarController& car)
{
    const std::vector<CarData>& records = BuiltLevel()->Data()->Puzzle.Cars;
    return static_cast<int>(std::ranges::find(records, car.Data()) - records.begin());
}

/// No other car can hide it.
Vec3 Roof(const CarController& car)
{
    // The middle of the top face of the car's collider box.
    const Bounds box = car.GetNode().Require<BoxCollider>().WorldBounds();
    return {box.Center().x, box.Max.y, box.Center().z};
}

Vec2 OnScreen(Vec3 point)
{
    return Camera::Main()->WorldToScreenPoint(point);
}

/// A transition takes the touches for as long as it is opening.
bool IsPlayable()
{
    const GameController* level = BuiltLevel();
    // The order matters, as the metrics are read only from a level that exists and is playable.
    // The park's centre stands for the whole lot when asking whether the interface covers it.
    return level && level->IsPlayable() && !Interface::Get().IsOver(OnScreen(level->GetMetrics().GetParkCenter()));
}

/// The cell whose south-west corner is nearest.
Answer CellAt(Vec2 corner)
{
    const Vec3 origin = BuiltLevel()->GetMetrics().LeftBottom;
    // The corner's y holds the world's z. With the origin at -3, a corner at -0.9 is 2.1 away and
    // gives cell 2.
    return {RoundToInt(corner.x - origin.x), RoundToInt(corner.y - origin.z)};
}

void UntilPlayable(Session& session, Arguments& arguments, Answer&)
{
    const double seconds = arguments.Seconds(DefaultPatienceSeconds);
    arguments.End();
    // A level that is playable already is noticed before any frame runs.
    if (!session.RunUntil(IsPlayable, seconds)) {
        throw Failure(fmt::format("no level took swipes within {} s", seconds));
    }
}

void Swipe(Session& session, Arguments& arguments, Answer&)
{
    const int index = arguments.Integer("CAR");
    // The cast relies on Orientation counting from 0 in the order of these words.
    const auto direction = static_cast<Orientation>(arguments.Choice({"north", "south", "east", "west"}));
    arguments.End();
    // Has to come before the search, because PlaceInFile dereferences the level.
    if (!BuiltLevel()) {
        throw Failure("no level is open");
    }
    const auto& cars = BuiltLevel()->Cars();
    // Searches by place in the file, not by position in Cars(), so the numbers agree with those in
    // `state`.
    const auto car = std::ranges::find(cars, index, [](const Ref<CarController>& each) { return PlaceInFile(*each); });
    if (car == cars.end()) {
        throw Failure(fmt::format("the level has no car {}", index));
    }
    const Vec3 roof = Roof(**car);
    // Both ends are projected before the finger goes down, so movement of the car or camera during
    // the drag does not bend the swipe. It takes 5 frames: down, three moves and up.
    session.Drag(OnScreen(roof), OnScreen(roof + OrientationExtensions::Vector(direction) * SwipeLength), SwipeFrames);
}

Answer Describe(const GameController& level)
{
    Answer cars = Answer::array();
    for (const Ref<CarController>& car : level.Cars()) {
        cars.push_back({{"index", PlaceInFile(*car)},
                        {"cell", CellAt(car->GetBoundingBox().Min())},
                        {"screen", ToJson(OnScreen(Roof(*car)))},
                        {"state", NameOf(car->State())},
                        {"on_road", car->IsOnRoad()},
                        {"movable", car->IsMovable()},
                        {"gem", car->Gem() != nullptr}});
    }
    Answer grandmas = Answer::array();
    for (const Ref<GuardController>& grandma : level.Guards()) {
        // Guards may hold empty references, which are left out of the answer.
        if (grandma) {
            const Vec3 position = grandma->GetNode().Position();
            // A guard gives only its centre, so a 1 x 1 square around it supplies the corner that
            // CellAt expects: a centre 2.5 from the origin has its corner at 2, which is cell 2.
            grandmas.push_back(CellAt(Rect::FromCenter({position.x, position.z}, Vec2(1)).Min()));
        }
    }
    const Puzzle& puzzle = level.Data()->Puzzle;
    return {{"number", puzzle.Index.GlobalIndex},
            {"boss", puzzle.Index.IsBoss},
            {"width", puzzle.Width},
            {"height", puzzle.Height},
            {"cars", cars},
            {"grandmas", grandmas}};
}

// "panels" and "playable" are written each time. The coins and gems need a UserDataManager, and
// "level" needs a built level, so readers must expect those keys to be absent.
void ReportGame(Answer& state)
{
    state["panels"] = Answer::array();
    for (const Panel* panel : World::Get().FindAll<Panel>()) {
        state["panels"].push_back(panel->GetNode().Name());
    }
    state["playable"] = IsPlayable();
    if (const UserDataManager* player = Managers::Find<UserDataManager>()) {
        state["coins"] = player->Coins();
        state["gems"] = player->Gems();
    }
    if (const GameController* level = BuiltLevel()) {
        state["level"] = Describe(*level);
    }
}

const Registration untilPlayable("until-playable", UntilPlayable);
const Registration swipe("swipe", Swipe);
const Registration game(ReportGame);

}  // namespace
}  // namespace Velmora::Drive
