// How a car drives: out of the car park, round the ring road and through the gate.
#include "game/cars/CarController.h"

#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/startup/Managers.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/GameGem.h"
#include "game/controller/GameController.h"
#include "game/lot/ExitGateController.h"
#include "skins/SkinManager.h"

namespace Velmora {

using OrientationExtensions::Vector;

namespace {

constexpr float QuarterTurn = 90;

/// At its stop line, a car's leading end is this far out on the road.
constexpr float StopLineOverhang = 0.5f;
/// How far rounding may leave a car short of a line that it has reached.
constexpr float LineTolerance = 1e-5f;
/// The least room between two cars on the road.
constexpr float SafetyGap = 1;

// Distances before the gate.
constexpr float GateOpeningDistance = 10;
constexpr float GateReachDistance = 2.5f;
// Negative because the car must be 2 units beyond the exit before this counts in IsNearExit.
constexpr float GatePassedDistance = -2;

constexpr int ExitVibrationMilliseconds = 80;
constexpr int ExitVibrationAmplitude = 150;

/// Where a line from `point` in that direction meets the rectangle's edge.
Vec3 EdgeAhead(const Rect& rect, Vec3 point, Orientation direction)
{
    // The rectangle lies flat on the ground, so its y range is the world's z range. For an unknown
    // direction the point itself comes back, which makes the distance to the edge zero.
    switch (direction) {
    case Orientation::North:
        return {point.x, point.y, rect.YMax()};
    case Orientation::South:
        return {point.x, point.y, rect.YMin()};
    case Orientation::East:
        return {rect.XMax(), point.y, point.z};
    case Orientation::West:
        return {rect.XMin(), point.y, point.z};
    default:
        return point;
    }
}

/// Negative beyond the edge.
float DistanceToEdge(const Rect& rect, Vec3 point, Orientation direction)
{
    // With the northern edge at 10, a car heading north is 3 away at z = 7 and -2 away at z = 12.
    return glm::dot(EdgeAhead(rect, point, direction) - point, Vector(direction));
}

bool IsOnScreen(Vec3 point)
{
    const Vec3 seen = Camera::Main()->WorldToViewportPoint(point);
    // The depth test is needed because a point behind the camera can also land between 0 and 1.
    return seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z > 0;
}

}  // namespace

Vec3 CarExtensions::CarRotation(Orientation facing)
{
    const Vec3 forward = Vector(facing);
    // North gives 0, east 90, south 180 and west -90 degrees.
    return {0, forward.z < 0 ? 2 * QuarterTurn : forward.x * QuarterTurn, 0};
}

void CarController::OnCreate()
{
    _gameController = GameController::Current();
    _model = GetNode().Require("Model");
    _animator = _model->Get<ClipPlayer>();
    // The model has to be found first. RoofMiddle, SetPuzzleIndex and ChangeSkin use this optional
    // without checking it, so they rely on OnCreate having run.
    _meshSkin.emplace(*_model);
    ChangeExhaustSkin(Managers::Skin().GetCurLoadedExhaustSkinData());
    GetNode().SetInterpolated(true);
}

void CarController::OnDestroy()
{
    // The manager is looked up and checked, so a car can also be destroyed when there is no audio
    // manager.
    if (AudioManager* audio = Managers::Find<AudioManager>(); audio && GetNode().Get<AudioSource>()) {
        audio->StopAudio(&GetNode());
    }
}

void CarController::SetData(const CarData& data)
{
    _carData = data;
    _orietation = data.Orientaion;
    GetNode().SetEuler(CarExtensions::CarRotation(_orietation));
}

// Call it after SetData, whose orientation the gem takes over, and after the skin is set, since
// the height comes from the body's mesh. Without a mesh the gem hovers from the car's own
// position.
void CarController::SetGem(GameGem& gem)
{
    _gem = gem;
    gem.InitRotation(_orietation);
    gem.HoverOver(RoofMiddle());
}

Vec3 CarController::RoofMiddle() const
{
    Vec3 middle = GetNode().Position();
    const MeshRenderer* body = _meshSkin->BodyMeshComp.GetMeshRenderer();
    if (body && body->SharedMesh()) {
        // As the model stands at rest: it may still be bouncing from its drop.
        const Mat4 inModel = glm::inverse(_model->WorldMatrix()) * body->GetNode().WorldMatrix();
        middle.y += body->SharedMesh()->LocalBounds().Transformed(inModel).Max.y;
    }
    return middle;
}

const Metrics& CarController::GetMetrics() const
{
    return _gameController->GetMetrics();
}

void CarController::SetState(CarState state)
{
    _state = state;
    // Only Stopped silences the car; a car waiting at the stop line keeps its exhaust running.
    if (state == CarState::Stopped) {
        StopExhaust();
        Managers::Audio().StopAudio(&GetNode());
    } else {
        PlayExhaust();
    }
}

Rect CarController::GetBoundingBox() const
{
    const Vec2 size = CarTypeExtension::Size(_carData.Type);
    // The type's size is that of a car facing north or south, so 2 by 4 becomes 4 by 2 for one
    // facing east or west.
    return Rect::FromCenter({Position().x, Position().z},
                            OrientationExtensions::IsVertical(_orietation) ? size : Vec2(size.y, size.x));
}

Vec3 CarController::GetPositionOfCarCoin() const
{
    constexpr float Height = 1.5f;
    return Heading() == Orientation::Unknown
               ? Vec3(0)
               : EdgeAhead(GetMetrics().ParkRect(), Position(), Heading()) + Axis::Up * Height;
}

void CarController::StartMove(Orientation direction)
{
    // The back-off is finished first: its tween would go on moving the node against the physics
    // steps, and the first turn below is worked out from the car's position.
    _backOff.Complete();
    SetState(CarState::Moving);
    _speed = Vector(direction) * SPEED_VALUE;
    // IsPassingCar compares these times to decide which of two waiting cars goes first.
    _startMovingTime = Time::RealTime();
    _firstTurnPosition = EdgeAhead(GetMetrics().RoadCenterRect(), Position(), direction);
    StartRoutine(PlayEngineSound());
    ++_gameController->Data()->StepCount;
}

Routine CarController::PlayEngineSound()
{
    constexpr float StarterTime = 0.3f;

    Managers::Skin().PlayCurrentExhaustAudio();
    co_await Seconds(StarterTime);
    // The car may have crashed or reached the gate during the pause, and then the engine must stay
    // silent.
    if (_state != CarState::Stopped && _state != CarState::PASSING_EXIT) {
        Managers::Audio().PlayAudio(AudioEffects::Engine, false, &GetNode());
    }
}

void CarController::OnPhysicsStep()
{
    switch (_state) {
    case CarState::Stopped:
        return;
    case CarState::Moving:
        return StepMoving();
    case CarState::Turnning:
        return StepTurning();
    case CarState::Waiting:
        return StepWaiting();
    case CarState::PASSING_EXIT:
        return StepPassingExit();
    case CarState::PASSED_EXIT:
        return StepPassedExit();
    }
}

void CarController::Advance()
{
    GetNode().SetLocalPosition(Position() + _speed * Time::Step);
}

void CarController::StepMoving()
{
    // The position before the step is needed twice: to undo the step at the stop line, and to tell
    // whether the car comes straight out of the park when it begins a turn.
    const Vec3 previous = Position();
    Advance();

    if (!_isOnRoad && HasReachedStopLine()) {
        if (_gameController->NeedStopBeforeExitPark(*this)) {
            // Takes the step back, so the car stands just short of the line while it waits.
            GetNode().SetLocalPosition(previous);
            WaitAtStopLine();
        } else {
            JoinRoad();
        }
    } else if (HasReachedTurnStart()) {
        _accumulatedTurnAngle = 0;
        // The path always bends clockwise, but the body of a car that reversed out turns the other
        // way. Facing south and driving north, it goes on to the east: its direction turns from 0
        // to 90 degrees, its body from 180 back to 90.
        _turnAnticlockwise = GetMetrics().IsInsidePark(previous) && Heading() != _orietation;
        SetState(CarState::Turnning);
    } else if (IsNearExit(GateReachDistance)) {
        Managers::Audio().PlayOneShot(AudioEffects::CarOut);
        Managers::Vibration().Vibrate(ExitVibrationMilliseconds, ExitVibrationAmplitude);
        SetState(CarState::PASSING_EXIT);
    }

    if (ExitGateController* gate = _gameController->ExitGate(); gate && IsNearExit(GateOpeningDistance)) {
        gate->Open();
    }
}

bool CarController::HasReachedStopLine() const
{
    // Half the length less the distance from the centre to the park's edge: a car of length 4
    // whose centre is 1.5 inside has its leading end 0.5 out, which is the stop line.
    const float leadingEnd = Length() / 2 - DistanceToEdge(GetMetrics().ParkRect(), Position(), Heading());
    return leadingEnd >= StopLineOverhang - LineTolerance;
}

bool CarController::HasReachedTurnStart() const
{
    // A car going north on the west side leaves by the gate, so it must not turn at the next
    // corner as it would at the others.
    const bool isBoundForExit = Heading() == Orientation::North && Position().x <= GetMetrics().GetWestBorderPos();
    return !isBoundForExit && DistanceToEdge(GetMetrics().RoadCenterRect(), Position(), Heading()) <= TURN_START_OFFSET;
}

bool CarController::IsNearExit(float distance) const
{
    const Vec3 exit = GetMetrics().GetExitPosition();
    // The difference in z keeps its sign and falls as the car drives north, so one test serves for
    // approaching the gate and for having passed it.
    return Position().x < exit.x && exit.z - Position().z < distance;
}

void CarController::WaitAtStopLine()
{
    Managers::Audio().StopAudio();
    PlayEmergencyBrakingAnim();
    // The speed is left as it is, so StepWaiting only has to change the state for the car to drive
    // on the way it was going.
    SetState(CarState::Waiting);
    Managers::Audio().PlayOneShot(AudioEffects::StartHorn);
}

void CarController::StepWaiting()
{
    if (!_gameController->NeedStopBeforeExitPark(*this)) {
        SetState(CarState::Moving);
        StopEmergencyBrakingAnim();
        JoinRoad();
    }
}

void CarController::JoinRoad()
{
    // From here on StepMoving skips the stop line and looks for turns and the gate, and
    // OnContactBegin ignores contacts.
    _isOnRoad = true;
    _gameController->OnCarMoveOutPark();
    // Taking the gem out of the member means that it is claimed once. It leaves the car's node
    // first, so it no longer moves with the car.
    if (const Ref<GameGem> gem = std::exchange(_gem, nullptr)) {
        gem->GetNode().SetParent(&_gameController->GemRoot());
        gem->Claim();
    }
}

void CarController::StepTurning()
{
    constexpr float DegreesPerStep = Time::Step * QuarterTurn / TURN_DURATION;
    constexpr float AngleTolerance = 1e-3f;

    // The last step is cut to what is left, so the angles add up to 90 degrees and not a little
    // more.
    const float step = std::min(DegreesPerStep, QuarterTurn - _accumulatedTurnAngle);
    _accumulatedTurnAngle += step;
    GetNode().SetLocalRotation(GetNode().LocalRotation() * FromYaw(_turnAnticlockwise ? -step : step));
    _speed = FromYaw(step) * _speed;

    if (_accumulatedTurnAngle >= QuarterTurn - AngleTolerance) {
        // Exactly along the road: the least drift to the east would send a car round again instead of to the exit.
        _speed = glm::round(_speed / SPEED_VALUE) * SPEED_VALUE;
        // Even a car that reversed out now faces the way it drives, so its next turns go clockwise
        // for body and path alike.
        _orietation = Heading();
        SetState(CarState::Moving);
    }

    // The arc overshoots a little, which leaves the car exactly on the centre line.
    const Rect& ring = GetMetrics().RoadCenterRect();
    const Vec3 next = Position() + _speed * Time::Step;
    GetNode().SetLocalPosition(
        {std::clamp(next.x, ring.XMin(), ring.XMax()), next.y, std::clamp(next.z, ring.YMin(), ring.YMax())});
}

void CarController::StepPassingExit()
{
    Advance();
    if (IsNearExit(GatePassedDistance)) {
        SetState(CarState::PASSED_EXIT);
        // The game counts the car as gone here, while its node drives on until StepPassedExit
        // removes it.
        _gameController->OnCarDestroyed(*this);
    }
}

void CarController::StepPassedExit()
{
    Advance();
    // By its tail, so that a long car does not vanish in plain sight.
    _isVisible =
        _isVisible && (IsOnScreen(GetNode().Position()) || IsOnScreen(GetNode().TransformPoint({0, 0, -Length()})));
    // Once out of sight, a car never counts as visible again. Its node still stays until its sound
    // has ended.
    if (!_isVisible && !Managers::Audio().IsPlaying(&GetNode())) {
        GetNode().Destroy();
    }
}

// Tells whether this car is in the way of `other`, which wants to pull out. A waiting car that set
// off later than `other` is not, so two cars at their stop lines do not hold each other up for
// ever.
bool CarController::IsPassingCar(const CarController& other) const
{
    const bool givesWay = _state == CarState::Waiting && other._startMovingTime < _startMovingTime;
    if (this == &other || _state == CarState::Stopped || givesWay) {
        return false;
    }
    // The time for `other` to drive half its length and half the road, and to turn. With a length
    // of 4 and a road 2 wide, that is 3 units at full speed plus the turn.
    const float timeToPullOut = (other.Length() / 2 + GetMetrics().RoadWidth / 2) / SPEED_VALUE + TURN_DURATION;
    // Turned back into distance, it is what this car covers meanwhile. For two cars of length 4 on
    // that road, the threshold is 2 + 2 + 3 + 1 = 8 units plus the distance driven during a turn.
    const float threshold = other.Length() / 2 + Length() / 2 + timeToPullOut * SPEED_VALUE + SafetyGap;
    return GetDistanceToPosition(other._firstTurnPosition) < threshold;
}

float CarController::GetDistanceToPosition(Vec3 destination) const
{
    const bool isOnRing = GetMetrics().GetRoadSegment(Position()) != RoadSegment::NotOnRoad;
    // A car that is not yet on the ring is measured from the point where it will first turn.
    const float distance = GetMetrics().GetRoadPointsDistance(destination, isOnRing ? Position() : _firstTurnPosition);
    // A negative result has to be replaced, as it would lie below the threshold in IsPassingCar
    // and pass for a car close by.
    return distance < 0 ? Metrics::Unreachable : distance;
}

}  // namespace Velmora
