/*
 * Poses a hand at the driver's window, then swings it from side to side in one tween sequence that
 * also grows it at the start and shrinks it to nothing at the end. PlayWithCar keeps the car, and
 * OnUpdate watches it to cut the wave short.
 */
#include "game/cars/ShakeHand.h"

#include "core/scenes/Utils.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "game/cars/CarController.h"

namespace Velmora {

VELMORA_COMPONENT(ShakeHand);

ShakeHand* ShakeHand::Create(Node& parent)
{
    const Node* hand = Utils::InstantiateFromCommonAb("ShakeHand", &parent);
    return hand ? hand->Get<ShakeHand>() : nullptr;
}

void ShakeHand::PlayWithCar(const CarController& car)
{
    constexpr Vec3 HeadToWindow{0, -0.9f, 0};
    constexpr Vec3 Swing{0, 0, 30};
    constexpr float HalfSwingDuration = 0.08f;
    constexpr float WithdrawDuration = 0.064f;

    Node& hand = GetNode();
    const Vec3 rest = car.GetRotationOfDriver();
    const auto swingTo = [&hand](Vec3 angles, float duration) {
        return Tweens::RotateLocal(hand, angles, duration).Eased(Ease::Linear);
    };

    _car = car;
    hand.SetPosition(car.GetPositionOfDriver() + HeadToWindow);
    hand.SetLocalEuler(rest);
    // The middle swings cross 60 degrees instead of 30, so they get twice the time and the speed
    // stays even. The whole wave lasts 0.08 + 0.16 + 0.16 + 0.08 + 0.064 = 0.544 seconds. Its
    // final scale of 0 hides the hand until the next one.
    _wave = Sequence(this)
                .Append(swingTo(rest + Swing, HalfSwingDuration))
                .Join(Tweens::Scale(hand, 1, HalfSwingDuration))
                .Append(swingTo(rest - Swing, 2 * HalfSwingDuration))
                .Append(swingTo(rest + Swing, 2 * HalfSwingDuration))
                .Append(swingTo(rest, HalfSwingDuration))
                .Append(Tweens::Scale(hand, 0, WithdrawDuration))
                .Play();
}

void ShakeHand::OnUpdate()
{
    // A driver who pulls away takes the arm in, rather than leave it waving in mid-air.
    if (_car && _car->IsMoving()) {
        _wave.Complete();
    }
}

}  // namespace Velmora
