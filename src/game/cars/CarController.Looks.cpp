// A car's skin, exhaust and antics.
#include "game/cars/CarController.h"

#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "core/visual/LineBezier.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/controller/GameController.h"
#include "skins/ExhaustParticle.h"
#include "skins/catalogue/CarSkinData.h"
#include "skins/catalogue/ExhaustSkinData.h"

namespace Velmora {

using OrientationExtensions::Vector;

namespace {

// The skin may be null, which fills most fields with the `noSkin` text; a skin that is there but
// not loaded reports "Null" under "skinData_AbLoaded" alone.
void ReportUnusableSkin(const Node& car, const CarSkinData* skin)
{
    const std::string noSkin = "skinData == Null";
    const std::string null = "Null";
    Managers::Analytics().LogEvent("TrackCrash_ChangeSkin",
                                   {{"this_ChangeSkin", car.Name()},
                                    {"skinData", skin ? skin->AbName : null},
                                    {"skinData_Id", skin ? std::to_string(skin->Id) : noSkin},
                                    {"skinData_AbLoaded", !skin              ? noSkin
                                                          : skin->AbLoaded() ? skin->AbName
                                                                             : null},
                                    {"skinData_BodySkinDataIns", skin ? "BodySkinData" : noSkin}});
}

}  // namespace

// Names the part of the struck car that took the blow, so a push along its facing means that it
// was hit from behind, at the bottom.
EHitState CarExtensions::SideHit(Vec3 push, Orientation facing)
{
    const Vec3 forward = Vector(facing);
    const Vec3 flatPush{push.x, 0, push.z};
    if (NearlyEqual(flatPush, forward)) {
        return EHitState::Bottom;
    }
    if (NearlyEqual(flatPush, -forward)) {
        return EHitState::Top;
    }
    // The sign tells which way the push crosses the car. Facing {0, 0, 1}, a push of {0.6, 0, 0.8}
    // gives 0.6: it drives the car to its right, so the left side was hit. Zero, as for a push
    // without a horizontal part, means no hit.
    const float rightwards = push.x * forward.z - push.z * forward.x;
    return rightwards > 0 ? EHitState::Left : rightwards < 0 ? EHitState::Right : EHitState::UnHit;
}

Vec3 CarController::GetPositionOfDriver() const
{
    constexpr float Height = 2.2f;
    constexpr float FromSide = 0.4f;

    const Vec3 forward = Vector(_orietation);
    const Vec3 left{-forward.z, 0, forward.x};
    // Starts at the car's centre, goes forward to the front less the type's offset, then left to
    // 0.4 short of the side.
    const Vec3 seat = Position() + forward * (Length() / 2 - CarTypeExtension::GetFrontOffset(_carData.Type)) +
                      left * (CarTypeExtension::Width / 2.0f - FromSide);
    return {seat.x, Height, seat.z};
}

Vec3 CarController::GetRotationOfDriver() const
{
    constexpr Vec3 ToTheLeft{0, -90, 0};
    return CarExtensions::CarRotation(_orietation) + ToTheLeft;
}

void CarController::PlayLoadCarAnim(float delay)
{
    constexpr float JumpHeight = 1.2f;
    constexpr Vec3 Stretched{1, 1.4f, 1};
    constexpr Vec3 Squashed{1, 0.8f, 1};

    // The model is shrunk to nothing at once, so that it stays unseen during the delay. Then it
    // stretches as it rises, squashes as it lands and settles at its normal scale.
    _model->SetLocalScale(0);
    Sequence(this)
        .Pause(delay)
        .Append(Tweens::Scale(*_model, Stretched, 0.15f))
        .Join(Tweens::MoveLocalY(*_model, JumpHeight, 0.2f))
        .Append(Tweens::Scale(*_model, Squashed, 0.1f))
        .Join(Tweens::MoveLocalY(*_model, 0, 0.1f))
        .Append(Tweens::Scale(*_model, 1, 0.05f))
        .Play();
}

void CarController::ShowCrashSmoke()
{
    constexpr float Height = 1;

    // The smoke is made at the first crash and reused afterwards. If it could not be made, the
    // pointer stays null and the next crash tries again.
    if (!_crashSmoke) {
        const Node* smoke = Utils::InstantiateFromCommonAb("car_cloosion", &GetNode());
        _crashSmoke = smoke ? smoke->Get<ParticleSystem>() : nullptr;
    }
    if (_crashSmoke) {
        // The smoke belongs at the end that leads. For a car of length 4 that is z = 2 when it
        // drives the way it faces, and z = -2 when it reverses.
        _crashSmoke->GetNode().SetLocalPosition({0, Height, (Heading() == _orietation ? Length() : -Length()) / 2});
        _crashSmoke->Play();
    }
}

void CarController::PlayCrashAnimation(Vec3 movingCarOrientation)
{
    _gameController->PlayEmojiAnimationAt(*this);
    _gameController->PlayShakeHand(*this);
    // The clip is looked up by the enumerator's name, so the animator's clips have to be named
    // like the values of EHitState. The emoji and the shaken hand above do not depend on the side.
    if (const EHitState side = CarExtensions::SideHit(movingCarOrientation, _orietation);
        _animator && side != EHitState::UnHit) {
        _animator->Restart(NameOf(side));
    }
}

void CarController::PlayCrashAnim()
{
    constexpr float HalfTurn = 180;
    constexpr float Distance = 5;
    constexpr float Height = 10;
    constexpr float UnderGround = 0.5f;

    Node& node = GetNode();
    // The flight goes backwards along _speed, so the caller must not have cleared it.
    const Vec3 back = -Normalized(_speed);
    const float depth = node.Require<BoxCollider>().WorldBounds().Size().z + UnderGround;
    // For a car at the origin that drives along +z, the peak is {0, 10, -2.5} and the end lies at
    // z = -5, below the ground by the depth.
    const Vec3 peak = node.Position() + back * (Distance / 2) + Axis::Up * Height;
    const Vec3 end = node.Position() + back * Distance - Axis::Up * depth;

    LineBezier& flight = node.Add<LineBezier>();
    Tweens::Rotate(node, node.Euler() + back * HalfTurn, flight.TRAIL_DURATION).Play();
    flight.PlayBezier(peak, end, Guard([this] {
                          _gameController->OnCarMoveOutPark();
                          // The game is told while the car still exists, as it receives a
                          // reference to it; destroying the node comes last.
                          _gameController->OnCarDestroyed(*this);
                          GetNode().Destroy();
                      }));
}

void CarController::PlayEmergencyBrakingAnim()
{
    // The sine of 30 degrees is 0.5, so a car of length 4 is lifted by (2 - 1) * 0.5 = 0.5.
    constexpr float NodDegrees = 30;
    constexpr float NodDuration = 0.075f;

    _gameController->PlayShakeHand(*this);
    // Lifted as it tips, so that it stands on its front wheels rather than digging its nose in.
    const float lift = (Length() / 2 - 1) * std::sin(glm::radians(NodDegrees));
    // Tipping and lifting run together, and the second half brings both back to zero. The sequence
    // is kept so that the nod can be cut short when the way clears early.
    _breakingSequence = Sequence(this)
                            .Append(Tweens::RotateLocal(*_model, {NodDegrees, 0, 0}, NodDuration))
                            .Join(Tweens::MoveLocalY(*_model, lift, NodDuration))
                            .Append(Tweens::RotateLocal(*_model, Vec3(0), NodDuration))
                            .Join(Tweens::MoveLocalY(*_model, 0, NodDuration))
                            .Play();
}

void CarController::StopEmergencyBrakingAnim()
{
    _breakingSequence.Complete();
}

void CarController::PlayExhaust()
{
    if (_exhausts) {
        _exhausts->Play();
    }
}

void CarController::StopExhaust()
{
    if (_exhausts) {
        _exhausts->Stop();
    }
}

void CarController::ChangeExhaustSkin(const ExhaustSkinData* skin)
{
    // The member is emptied before the old exhaust goes, so a null skin or one without a template
    // leaves the car with no exhaust, which PlayExhaust and StopExhaust allow for.
    if (const Ref<ExhaustParticle> old = std::exchange(_exhausts, nullptr)) {
        old->Destroy();
    }
    if (skin && skin->CachedExhaustTemplate) {
        _exhausts = skin->CachedExhaustTemplate->Instantiate(&GetNode().Require("Exhaust")).Get<ExhaustParticle>();
    }
    // A new exhaust put on a car that is not stopped has to be started here, as SetState does that
    // only when it is called.
    if (_state != CarState::Stopped) {
        PlayExhaust();
    }
}

void CarController::SetPuzzleIndex(int index)
{
    _puzzleIndex = index;
    // Needs the mesh skin that OnCreate makes, so it cannot be called before that.
    _meshSkin->PuzzleIndex = index;
}

void CarController::ChangeSkin(CarSkinData* skin)
{
    // The model is loaded only for a skin that is ready. On failure the car is reported and keeps
    // its present look, since nothing has been changed yet.
    const auto model = CarSkinDataExtension::IsReady(skin) ? skin->LoadModel(_carData.Type) : nullptr;
    if (!model) {
        ReportUnusableSkin(GetNode(), skin);
        return;
    }
    _meshSkin->SetBodySkinData(skin->BodySkinDataIns);
    _meshSkin->UpdateSkin(CarMeshSkin(*model));

    const auto& config = skin->CarMaterialConfig;
    // Without a configuration or a matching material, the renderers keep the materials they have;
    // otherwise tyres and body get the same one.
    if (const auto material =
            config ? config->GetRandomMaterial(_carData.Type, std::string(BodySkinData::C_Name_Body)) : nullptr) {
        _meshSkin->TireMeshComp.SetSharedMaterials({material});
        _meshSkin->BodyMeshComp.SetSharedMaterials({material});
    }
}

}  // namespace Velmora
