// Fits the camera, the scenery and the ground to the level's size, and the view to the screen's shape.
#include "game/controller/GameController.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/controller/CameraFit.h"
#include "game/lot/ExitGateController.h"
#include "game/lot/ParkLine.h"
#include "game/lot/Road.h"

namespace Velmora {

void GameController::InitCamera()
{
    _cameraDistance = glm::length(_mainCamera->GetNode().Position());
    _metrics.emplace(_data->Puzzle);
    FitCamera();
    Screen::Get().Resized.Connect(this, [this] {
        FitCamera();
        FitGround();
    });
}

void GameController::FitCamera()
{
    const CameraFit fit(_data->Puzzle, _mainCamera->Aspect(), _cameraDistance);
    fit.ApplyTo(*_mainCamera);
    _metrics->VisibleRect = fit.VisibleRect;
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

    // The floor goes on under the north road, to fill the corner that the road's bend leaves open.
    const Rect& park = _metrics->ParkRect();
    Node& floor = GetNode().Require("ParkGround");
    floor.SetLocalScale({park.Width / FloorMeshSize, 1, (park.Height + _metrics->RoadWidth) / FloorMeshSize});
    floor.SetLocalPosition(floor.LocalPosition() + Axis::Forward * (_metrics->RoadWidth / 2));

    FitGround();
    GetNode().Require<ParkLine>("Line").Build(*_metrics);
    _exitGate->UpdatePosition(*_metrics);
}

/// The ground and the road reach as far as the camera sees.
void GameController::FitGround()
{
    constexpr Vec2 LargestGroundScale{30, 40};

    const Vec2 groundScale = glm::min(_metrics->VisibleRect.Size(), LargestGroundScale);
    GetNode().Require("Ground").SetLocalScale({groundScale.x, 1, groundScale.y});
    GetNode().Require<Road>("Road").Build(*_metrics);
}

}  // namespace Velmora
