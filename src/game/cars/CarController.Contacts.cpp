// What a car does when it touches something in the car park.
#include "game/cars/CarController.h"

#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/startup/Managers.h"
#include "engine/anim/Tweens.h"
#include "engine/physics/Collider.h"
#include "game/controller/GameController.h"
#include "game/lot/GuardController.h"
#include "game/lot/Tags.h"
#include "game/lot/WallController.h"
#include "skins/SkinManager.h"

namespace Velmora {

namespace {

/// On one axis: a car that has got part of the way into a cell falls back to the one behind, and stays in the lot.
float SettledCell(float cell, float direction, float lastCell)
{
    // Shifting by half a cell against the movement picks the cell behind: at 3.4, a car going up
    // the axis gives 2.9 and settles in 3, while one going down gives 3.9 and settles in 4.
    const float nearest = std::nearbyint(cell - direction / 2);
    return direction > 0 ? std::min(nearest, lastCell) : direction < 0 ? std::max(nearest, 0.0f) : nearest;
}

}  // namespace

// Contacts matter only until JoinRoad sets _isOnRoad; a car on the road ignores whatever it
// touches.
void CarController::OnContactBegin(const Contact& contact)
{
    if (_isOnRoad) {
        return;
    }
    _isInCollision = true;

    Node& other = *contact.Other;
    if (other.Tag() == Tags::Wall) {
        OnHitWall(other);
    } else if (other.Tag() == Tags::Obstacles) {
        OnHitObstacle();
    } else if (other.Tag() == Tags::Car) {
        OnHitCar(other);
    } else if (other.Tag() == Tags::Grandma) {
        OnHitGrandma(other);
    }
}

void CarController::OnHitWall(Node& wall)
{
    if (_state == CarState::Turnning) {
        return;
    }
    WallController& piece = wall.Require<WallController>();
    if (OrientationExtensions::IsVertical(piece.GetOrientation()) == _carData.IsVertical()) {
        piece.PlayAnim();
    }
    // A stopped car can still set the wall's animation off, but it must not start another back-off
    // with its speed already cleared.
    if (_state != CarState::Stopped) {
        StopOnHit();
    }
}

void CarController::OnHitObstacle()
{
    if (_state == CarState::Moving) {
        StopOnHit();
    }
}

void CarController::OnHitCar(Node& other)
{
    if (_state != CarState::Moving) {
        return;
    }
    StopOnHit();
    // StopOnHit has just zeroed _speed, so the direction of the push is taken from the two
    // positions.
    if (CarController& victim = other.Require<CarController>(); !victim._isOnRoad) {
        victim.PlayCrashAnimation(Normalized(other.Position() - GetNode().Position()));
    }
}

void CarController::OnHitGrandma(Node& grandma)
{
    if (_state != CarState::Moving) {
        return;
    }
    // StopOnHit is not used here: PlayCrashAnim and the guard's animation both need _speed, which
    // it would clear.
    SetState(CarState::Stopped);
    _isThrown = true;
    PlayCrashAnim();
    Managers::Skin().PlayCurrentGuardAudio();
    grandma.GetInParents<GuardController>()->PlayCrashAnim(-Normalized(_speed));
    _gameController->OnFailed();
}

void CarController::StopOnHit()
{
    Managers::Audio().StopAudio();
    Managers::Audio().PlayOneShot(AudioEffects::CarCrash);
    Managers::Vibration().PlayVibration();

    ShowCrashSmoke();
    // The target depends on the direction in _speed, so it has to be worked out before the speed
    // is zeroed below. The tween is kept so that StartMove can complete it.
    _backOff = Tweens::MoveLocal(GetNode(), GetClosestParkGridPosition(), BACK_OFF_DURATION).Play();
    SetState(CarState::Stopped);
    _speed = Vec3(0);
}

Vec3 CarController::GetClosestParkGridPosition() const
{
    const Metrics& metrics = GetMetrics();
    const Vec3 origin = metrics.LeftBottom;
    const Rect box = GetBoundingBox();
    const Vec3 direction = Normalized(_speed);
    // The box's lower corner is counted in cells of one unit from the lot's corner. With 10
    // columns and a box 2 wide, the last cell it may start in is 8.
    const float column =
        SettledCell(box.XMin() - origin.x, direction.x, static_cast<float>(metrics.MaxCols) - box.Width);
    const float row = SettledCell(box.YMin() - origin.z, direction.z, static_cast<float>(metrics.MaxRows) - box.Height);
    // Half the box is added back because the position is the car's centre: an origin of 0, column
    // 3 and a width of 2 give an x of 4.
    return {origin.x + column + box.Width / 2, 0, origin.z + row + box.Height / 2};
}

}  // namespace Velmora
