/*
 * Sets one piece of wall on its side of the car park and makes it a trigger that cars can
 * recognise by its tag. Positions come from the metrics of the current `GameController`, so one
 * must exist before `Init` or `SetPos` is called.
 */
#include "game/lot/WallController.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "game/cars/CarController.h"
#include "game/controller/GameController.h"
#include "game/lot/Tags.h"

namespace Velmora {

Vec3 WallExtensions::WallRotation(Orientation side)
{
    // Walls share the cars' angles: a change there turns the walls too.
    return CarExtensions::CarRotation(side);
}

void WallController::Init(int pos, Orientation side)
{
    // Must be stored before `SetPos`, which chooses the side by it.
    _orientation = side;
    GetNode().SetLocalEuler(WallExtensions::WallRotation(side));
    SetPos(pos);
}

void WallController::SetPos(int pos)
{
    const Metrics& metrics = GameController::Current()->GetMetrics();
    switch (_orientation) {
    case Orientation::North:
        return GetNode().SetLocalPosition(metrics.GetNorthWallPosition(pos));
    case Orientation::South:
        return GetNode().SetLocalPosition(metrics.GetSouthWallPosition(pos));
    case Orientation::East:
        return GetNode().SetLocalPosition(metrics.GetEastWallPosition(pos));
    case Orientation::West:
        return GetNode().SetLocalPosition(metrics.GetWestWallPosition(pos));
    // The piece stays where it was.
    case Orientation::Unknown:
        return;
    }
}

void WallController::OnStart()
{
    constexpr Vec3 BoxSize{0.9f, 1, 0.4f};

    Node& piece = GetNode();
    // A box that the template brings keeps its own size. Otherwise one is added with its centre at
    // y 0.5, so that its foot is on the ground.
    BoxCollider* box = piece.Get<BoxCollider>();
    (box ? *box : piece.Add<BoxCollider>(Axis::Up * BoxSize.y / 2.0f, BoxSize)).IsTrigger = true;
    piece.SetTag(std::string(Tags::Wall));
    _animation = piece.Get<ClipPlayer>();
}

void WallController::PlayAnim()
{
    // A piece without a clip player simply shows no bump.
    if (_animation) {
        _animation->Restart("top");
    }
}

}  // namespace Velmora
