// A car: it slides along its axis until it hits something, or joins the ring road and drives round to the exit.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "game/levels/Puzzle.h"
#include "skins/mesh/CarMeshSkin.h"

#include <optional>

namespace Velmora {

class CarSkinData;
class ClipPlayer;
class ExhaustParticle;
class ExhaustSkinData;
class GameController;
class GameGem;
class Metrics;
class ParticleSystem;

/// `Waiting` is at the stop line, while another car passes.
enum class CarState { Stopped, Moving, Turnning, Waiting, PASSING_EXIT, PASSED_EXIT };
VELMORA_ENUM(CarState, Stopped, Moving, Turnning, Waiting, PASSING_EXIT, PASSED_EXIT);

/// The side on which a car is hit, `Top` being its front. Its template has a clip of each name.
enum class EHitState { Top, Bottom, Left, Right, UnHit = -1 };
VELMORA_ENUM(EHitState, Top, Bottom, Left, Right);

namespace CarExtensions {

/// The Euler angles of a car that faces that way.
Vec3 CarRotation(Orientation facing);

/// `push` is the unit vector from the car that hits to the car that is hit.
EHitState SideHit(Vec3 push, Orientation facing);

}  // namespace CarExtensions

/// Its own node carries the trigger box. Whatever only shows, such as a nod or a bounce, moves the child "Model".
class CarController final : public Component {
public:
    /// Units a second.
    static constexpr float SPEED_VALUE = 20;
    /// Seconds for a quarter turn.
    static constexpr float TURN_DURATION = 0.16f;
    /// A turn starts this far before the road's centre line.
    static constexpr float TURN_START_OFFSET = 1.8f;
    static constexpr float BACK_OFF_DURATION = 0.15f;

    const CarData& Data() const { return _carData; }
    /// Also turns the car the way the record faces.
    void SetData(const CarData& data);
    std::optional<int> PuzzleIndex() const { return _puzzleIndex; }
    void SetPuzzleIndex(int index);

    CarState State() const { return _state; }
    bool IsMoving() const { return _state == CarState::Moving || _state == CarState::PASSING_EXIT; }
    bool IsMovable() const { return _state == CarState::Stopped && !_isInCollision && !_isThrown; }
    /// It has crossed its stop line, and from then on touches nothing.
    bool IsOnRoad() const { return _isOnRoad; }
    /// Neither on the road nor thrown out.
    bool IsInPark() const { return !_isOnRoad && !_isThrown; }

    /// Forwards or backwards along its axis.
    void StartMove(Orientation direction);

    /// Its footprint on the ground.
    Rect GetBoundingBox() const;
    bool Overlaps(const Rect& ground) const { return GetBoundingBox().Overlaps(ground); }
    bool Contains(Vec3 point) const { return GetBoundingBox().Contains({point.x, point.z}); }

    /// Whether it would get to where `other` joins the road too soon for `other` to pull out.
    bool IsPassingCar(const CarController& other) const;
    /// By road, to a point ahead.
    float GetDistanceToPosition(Vec3 destination) const;

    Vec3 GetPositionOfDriver() const;
    /// Euler angles that look out of the driver's window.
    Vec3 GetRotationOfDriver() const;
    /// Above the edge of the car park that it drives towards.
    Vec3 GetPositionOfCarCoin() const;

    /// The gem that rides on it, until that is claimed.
    GameGem* Gem() const { return _gem.Get(); }
    void SetGem(GameGem& gem);
    /// The top of its body, over the middle of its cells.
    Vec3 RoofMiddle() const;

    /// Pops out of the ground and lands in its place.
    void PlayLoadCarAnim(float delay);
    void PlayExhaust();
    void StopExhaust();

    void ChangeSkin(CarSkinData* skin);
    void ChangeExhaustSkin(const ExhaustSkinData* skin);
    CarMeshSkin& MeshSkin() { return *_meshSkin; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact&) override { _isInCollision = false; }

    Vec3 Position() const { return GetNode().LocalPosition(); }
    float Length() const { return CarTypeExtension::Size(_carData.Type).y; }
    /// The way it travels; `Unknown` while it stands or turns.
    Orientation Heading() const { return OrientationExtensions::GetOrientation(_speed); }
    const Metrics& GetMetrics() const;
    void SetState(CarState state);

    // CarController.cpp
    Routine PlayEngineSound();
    void Advance();
    void StepMoving();
    void StepTurning();
    void StepWaiting();
    void StepPassingExit();
    void StepPassedExit();
    void WaitAtStopLine();
    void JoinRoad();
    bool HasReachedStopLine() const;
    bool HasReachedTurnStart() const;
    bool IsNearExit(float distance) const;

    // CarController.Contacts.cpp
    void OnHitWall(Node& wall);
    void OnHitObstacle();
    void OnHitCar(Node& other);
    void OnHitGrandma(Node& grandma);
    void StopOnHit();
    Vec3 GetClosestParkGridPosition() const;

    // CarController.Looks.cpp
    void ShowCrashSmoke();
    void PlayCrashAnimation(Vec3 movingCarOrientation);
    void PlayCrashAnim();
    void PlayEmergencyBrakingAnim();
    void StopEmergencyBrakingAnim();

    Ref<GameController> _gameController;
    CarData _carData;
    std::optional<int> _puzzleIndex;

    CarState _state = CarState::Stopped;
    /// The way its body faces.
    Orientation _orietation = Orientation::North;
    Vec3 _speed{0};
    /// Of two waiting cars, the one that was swiped first goes first.
    float _startMovingTime = 0;
    /// Where its way out meets the road's centre line.
    Vec3 _firstTurnPosition{0};
    float _accumulatedTurnAngle = 0;
    /// A car that backs out swings its body against its path, and so drives on forwards.
    bool _turnAnticlockwise = false;
    bool _isOnRoad = false;
    bool _isInCollision = false;
    bool _isThrown = false;
    bool _isVisible = true;
    TweenHandle _backOff;

    Ref<Node> _model;
    Ref<ClipPlayer> _animator;
    std::optional<CarMeshSkin> _meshSkin;
    Ref<ExhaustParticle> _exhausts;
    Ref<ParticleSystem> _crashSmoke;
    Ref<GameGem> _gem;
    TweenHandle _breakingSequence;
};

}  // namespace Velmora
