// The small things that drivers do: pull a face, wave a hand, drop coins.
#include "game/controller/GameController.h"

#include "core/scenes/Utils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/cars/CarController.h"
#include "game/cars/ShakeHand.h"
#include "game/lot/EmojiCache.h"

namespace Velmora {

namespace {

/// The first effect of the pool that is not playing, or else a new one. Null when `create` cannot make one.
template <class Effect>
Effect* TakeIdle(std::vector<Ref<Effect>>& pool, const auto& create)
{
    // The pool grows only when all its effects are playing at once, so it settles at the largest
    // number that were needed together.
    for (const Ref<Effect>& effect : pool) {
        if (!effect->IsPlaying()) {
            return effect.Get();
        }
    }
    Effect* effect = create();
    // A failed creation is not stored, because the loop above calls IsPlaying on each entry
    // without a test for null.
    if (effect) {
        pool.emplace_back(effect);
    }
    return effect;
}

}  // namespace

void GameController::PlayEmojiAnimationAt(const CarController& car)
{
    // Both are needed further down: the lambda instantiates the template, and the draw needs at
    // least one sprite.
    if (!EmojiCache::Emoji() || EmojiCache::Sprites().empty()) {
        return;
    }
    // Dereferenced without a test because this lambda returns the address of a reference, so
    // TakeIdle cannot return null here.
    ClipPlayer& emoji =
        *TakeIdle(_emojis, [this] { return &EmojiCache::Emoji()->Instantiate(_emoji.Get()).Require<ClipPlayer>(); });
    emoji.GetNode().SetLocalPosition(Utils::ConvertWorldPosToUIPos(car.GetPositionOfDriver(), *_emoji));
    emoji.GetNode().GetInChildren<Image>()->SetSprite(Random::Pick(EmojiCache::Sprites()));
    // A pooled emoji has already run its clip, so it has to be started again from the beginning.
    emoji.Restart(emoji.DefaultName());
}

void GameController::PlayShakeHand(const CarController& car)
{
    if (ShakeHand* hand = TakeIdle(_shakeHands, [this] { return ShakeHand::Create(GetNode()); })) {
        hand->PlayWithCar(car);
    }
}

void GameController::PlayCarCoinAt(const CarController& car)
{
    if (_data->IsBoss()) {
        return;
    }
    const auto create = [this] {
        const Node* node = Utils::InstantiateFromCommonAb("coins", _carCoin.Get());
        return node ? node->Get<ParticleSystem>() : nullptr;
    };
    // Null when the template cannot be made or has no particle system; the coins are then left
    // out.
    if (ParticleSystem* coins = TakeIdle(_carCoinParticleList, create)) {
        coins->GetNode().SetLocalPosition(Utils::ConvertWorldPosToUIPos(car.GetPositionOfCarCoin(), *_carCoin));
        coins->Play();
    }
}

void GameController::RandomShowEmoji()
{
    StartRoutine(ShowRandomEmojis());
}

Routine GameController::ShowRandomEmojis()
{
    constexpr float Interval = 3;

    while (true) {
        co_await Seconds(Interval);
        // Tested after each wait, so clearing the flag ends the routine up to three seconds later.
        // Once ended, it takes another call of RandomShowEmoji to resume.
        if (!_isRandomShowEmoji || _numOfCarsInPark <= 0) {
            co_return;
        }
        // An empty list skips this round only, as there is no car to draw; the routine carries on.
        if (!_cars.empty()) {
            PlayEmojiAnimationAt(*Random::Pick(_cars));
        }
    }
}

}  // namespace Velmora
