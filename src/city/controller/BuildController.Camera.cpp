// Where the city's camera looks, and what a finger touches through it.
#include "city/controller/BuildController.h"

#include "Script/Utils/Touch/TouchCameraScaler.h"
#include "Script/Utils/Touch/TouchDampingMove.h"
#include "Script/Utils/Touch/TouchDragger.h"
#include "city/buildings/Building.h"
#include "engine/anim/Tweens.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace Velmora {

namespace {

/// What stands higher on the screen is further away.
constexpr Vec3 SortAxis{0, 1, -0.3f};
constexpr float GlideTime = 0.5f;
/// A finger that has gone further, in pixels, was moving the camera.
constexpr float TapSlack = 30;

/// Buildings hide the plots behind them, so one that has something to sell wins over one that is merely in front.
Building* BuildingAt(Vec2 point)
{
    Building* idle = nullptr;
    for (const std::string_view layer : {"BuildingPin", "Building", "BuildingOutline"}) {
        const Collider* hit = Physics::OverlapFlatPoint(point, Layer(layer));
        if (Building* building = hit ? hit->GetNode().GetInParents<Building>() : nullptr) {
            if (!building->Data().IsLocked() && !building->Data().IsMaxLevel()) {
                return building;
            }
            idle = building;
        }
    }
    return idle;
}

}  // namespace

void BuildController::RefreshCamera(bool isForce)
{
    if (_mainCamera && !isForce) {
        return;
    }
    _mainCamera = FindCamera();
    if (_mainCamera) {
        _mainCamera->SetSortAxis(SortAxis);
    }
}

Camera* BuildController::FindCamera() const
{
    constexpr std::string_view Name = "Main Camera";

    if (Camera* main = Camera::Main()) {
        return main;
    }
    const World& world = World::Get();
    for (const Node* node :
         {world.FindWithTag("MainCamera"), world.Find(Name), GetNode().GetScene()->Holder().Find(Name)}) {
        if (node && node->Get<Camera>()) {
            return node->Get<Camera>();
        }
    }
    return nullptr;
}

void BuildController::SetEnableCameraOperation(bool isEnabled)
{
    _enableCameraOperation = isEnabled;
    _dragger->SetEnabled(isEnabled);
    _scaler->SetEnabled(isEnabled);
}

Vec3 BuildController::CameraPositionOver(const Building& building) const
{
    return {Vec2(building.GetNode().Position()), _vCamera->Position().z};
}

void BuildController::GoToCurrentBuilding(bool isDoMove)
{
    if (!_currentBuilding && !_buildings.empty()) {
        _currentBuilding = _buildings.back();
    }
    if (!_currentBuilding) {
        return;
    }
    // Neither an earlier glide nor the coasting after a drag may carry the camera off again.
    Tweens::Kill(*_vCamera);
    _vCamera->Require<Toolkit::TouchDampingMove>().DampingMove().ClearRemainingDelta();

    const Vec3 target = CameraPositionOver(*_currentBuilding);
    _enableCameraOperation = !isDoMove;
    if (isDoMove) {
        Tweens::Move(*_vCamera, target, GlideTime).OnComplete(Guard([this] { _enableCameraOperation = true; })).Play();
    } else {
        _vCamera->SetPosition(target);
    }
}

void BuildController::OnFinger(const Finger& finger)
{
    if (!_loadCompleted || finger.StartedOverInterface ||
        glm::distance(finger.StartPosition, finger.Position) > TapSlack) {
        return;
    }
    RefreshCamera(false);
    if (!_mainCamera) {
        return;
    }
    const Vec2 point =
        _mainCamera->ScreenToWorldPoint({finger.Position, std::abs(_mainCamera->GetNode().Position().z)});
    if (Building* building = BuildingAt(point)) {
        building->OnBuildClicked();
    }
}

bool BuildController::IsTouchOnUI()
{
    const std::span<const Finger> fingers = Gestures::Fingers();
    return !fingers.empty() && Gestures::IsOverInterface(fingers.front().Position);
}

}  // namespace Velmora
