// Fits the camera, the scenery and the ground to the level's size.
#include "game/controller/GameController.h"

#include "engine/render/Camera.h"
#include "game/controller/CameraFit.h"
#include "game/lot/ExitGateController.h"
#include "game/lot/ParkLine.h"
#include "game/lot/Road.h"

namespace Velmora {

void GameController::InitCamera()
{
    const CameraFit fit(_data->Puzzle, _mainCamera->Aspect(), glm::length(_mainCamera->GetNode().Position()));
    fit.ApplyTo(*_mainCamera);
    _metrics.emplace(_data->Puzzle).VisibleRect = fit.VisibleRect;
}

void GameController::BuildScene()
{
    constexpr float TopHeight = 0.01f;
    constexpr float BottomHeight = 0.1f;
    constexpr float LeftSetback = 0.5f;

    const Vec3 exit = _metrics->GetExitPosition();
    const auto place = [this](EScenePart part, Vec3 position) { GetScenePart(part)->SetLocalPosition(position); };
    place(EScenePart::Top, {exit.x, TopHeight, exit.z});
    place(EScenePart::BossTop, {exit.x, TopHeight, exit.z});
    place(EScenePart::Bottom, {0, BottomHeight, _metrics->GetSouthScenePos()});
    place(EScenePart::Left, {_metrics->GetWestScenePos(), 0, exit.z - LeftSetback});
    place(EScenePart::Right, {_metrics->GetEastScenePos(), 0, _metrics->GetSouthScenePos()});
    GetScenePart(EScenePart::BossTop)->SetActive(_data->IsBoss());
}

void GameController::BuildGround()
{
    constexpr float FloorMeshSize = 10;
    constexpr Vec2 LargestGroundScale{30, 40};

    // The floor goes on under the north road, to fill the corner that the road's bend leaves open.
    const Rect& park = _metrics->ParkRect();
    Node& floor = GetNode().Require("ParkGround");
    floor.SetLocalScale({park.Width / FloorMeshSize, 1, (park.Height + _metrics->RoadWidth) / FloorMeshSize});
    floor.SetLocalPosition(floor.LocalPosition() + Axis::Forward * (_metrics->RoadWidth / 2));

    const Vec2 groundScale = glm::min(_metrics->VisibleRect.Size(), LargestGroundScale);
    GetNode().Require("Ground").SetLocalScale({groundScale.x, 1, groundScale.y});

    GetNode().Require<ParkLine>("Line").Build(*_metrics);
    GetNode().Require<Road>("Road").Build(*_metrics);
    _exitGate->UpdatePosition(*_metrics);
}

}  // namespace Velmora
