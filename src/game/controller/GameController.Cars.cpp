// Drops the cars in, dresses them, and hands out the gems.
#include "game/controller/GameController.h"

#include "core/assets/AddressableUtils.h"
#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/base/Random.h"
#include "game/cars/CarController.h"
#include "game/cars/GameGem.h"
#include "game/lot/GuardController.h"
#include "game/lot/TemplateCache.h"
#include "skins/SkinManager.h"

#include <stdexcept>

namespace Velmora {

namespace {

// Waits before each sound, so the first comes one interval in. However many cars there are, ten
// sounds are the limit.
Routine PlayDropSounds(int carCount, float interval)
{
    constexpr int MostSounds = 10;
    for (int played = 0; played < std::min(carCount, MostSounds); ++played) {
        co_await Seconds(interval);
        Managers::Audio().PlayOneShot(AudioEffects::CarJump);
    }
}

/// Puts one gem on each of `count` cars drawn by lot, and tells how many found no car.
int ScatterGems(std::vector<Ref<CarController>> cars, int count)
{
    // `cars` is a copy, so striking out each drawn car keeps it from being drawn twice and leaves
    // the caller's list whole. Three gems for two cars return 1; a count of zero or less comes
    // back unchanged.
    for (; count > 0 && !cars.empty(); --count) {
        const Ref<CarController> car = Random::Pick(cars);
        std::erase(cars, car);
        if (const Ref<Node> gem = AddressableUtils::AsyncLoadAsSceneObject(GameGem::PATH, &car->GetNode()).Wait()) {
            car->SetGem(gem->Require<GameGem>());
        }
    }
    return count;
}

}  // namespace

// A routine that drops all the cars in one pass, each with its own delay, and then sleeps while
// they land. Only after that does it mark the game as started and hand out gems.
Routine GameController::InitCars()
{
    constexpr float PreloadTime = 0.1f;

    Managers::Skin().PreLoadUserDataSkinRes(SkinType::Car);
    Managers::Skin().PreLoadUserDataSkinRes(SkinType::Exhaust);
    // Gives the preloads a head start, since ChangeCarSkin below leaves the cars as they are if no
    // skin is loaded by then.
    co_await Seconds(PreloadTime);

    const std::vector<CarData>& records = _data->Puzzle.Cars;
    const int count = static_cast<int>(records.size());
    const float interval = GetLayerInterval();
    StartRoutine(PlayDropSounds(count, interval));

    for (int index = 0; index < count; ++index) {
        const Vec3 place = _metrics->GetCarPosition(records[index]);
        Node& node = *TemplateCache::InitantiateCar(records[index].Type);
        node.SetParent(_carRootTf.Get(), Keep::LocalPose);
        node.SetLocalPosition(place);

        CarController& car = node.Add<CarController>();
        car.SetData(records[index]);
        car.SetPuzzleIndex(_data->Index().GlobalIndex);
        // A boss level fills from the centre outwards.
        const float turn = _data->IsBoss() ? std::max(std::abs(place.x), std::abs(place.z)) : static_cast<float>(index);
        // In a boss level, a car at x = 6, z = -9 has turn 9 and waits 9 * 0.05 = 0.45 seconds;
        // cars equally far out drop together. Elsewhere, the car at index 5 waits 5 * 0.04 = 0.2.
        car.PlayLoadCarAnim(interval * turn);
        _cars.emplace_back(car);
    }
    ChangeCarSkin();

    // Matches the delays above: a boss level counts rings from the centre, half its rows, and any
    // other level counts cars. Forty rows give 20 turns, or one second; 30 cars give 1.2.
    const int turns = _data->IsBoss() ? _metrics->MaxRows / 2 : count;
    co_await Seconds(interval * static_cast<float>(turns));
    _isGameStart = true;
    GenerateGem();
}

float GameController::GetLayerInterval() const
{
    constexpr float BossInterval = 0.05f;
    constexpr float ClassicInterval = 0.04f;
    return _data->IsBoss() ? BossInterval : ClassicInterval;
}

void GameController::GenerateGem()
{
    if (_data->IsGemPuzzle()) {
        // Gems already claimed are taken off, so a level never hands out more than its remainder.
        ScatterGems(_cars, _data->GetGemCount() - _data->ClaimedGemCount);
    }
}

void GameController::RecreateRemainingGem()
{
    // Tops the level up to its full number of gems: those claimed and those still riding on parked
    // cars are subtracted, and the rest go to parked cars without one. With 5 gems, 2 claimed and
    // 2 still riding, 1 is handed out.
    if (!_data->IsGemPuzzle()) {
        return;
    }
    // Only a car that has yet to cross its stop line can still claim a gem.
    int missing = _data->GetGemCount() - _data->ClaimedGemCount;
    std::vector<Ref<CarController>> freeCars;
    for (const Ref<CarController>& car : _cars) {
        if (car->IsInPark() && car->Gem()) {
            --missing;
        } else if (car->IsInPark()) {
            freeCars.push_back(car);
        }
    }

    // Gems that find no free car are paid out directly, so the player doesn't lose them. The test
    // also keeps a negative count, which ScatterGems returns as it is, from being paid.
    if (const int owed = ScatterGems(std::move(freeCars), missing); owed > 0) {
        _data->PayGems(owed);
    }
}

void GameController::ChangeSkin(SkinType skinType)
{
    switch (skinType) {
    case SkinType::Car:
        return ChangeCarSkin();
    case SkinType::Exhaust:
        return ChangeExhaustSkin();
    case SkinType::Theme:
        return Managers::Skin().ApplyThemeSkinChange();
    case SkinType::Guard:
        for (const Ref<GuardController>& guard : _guards) {
            // The list may hold references to guards that are gone, so each is tested before use.
            if (guard) {
                guard->ApplySkin();
            }
        }
        return;
    // Accepted and ignored, whereas a value outside the listed cases throws.
    case SkinType::End:
        return;
    default:
        throw std::out_of_range("skinType");
    }
}

void GameController::BeforeSkinChange(SkinType type)
{
    // Checked for every call, even though only the guards have anything to do here.
    if (!IsRealSkinType(type)) {
        throw std::out_of_range("type");
    }
    for (const Ref<GuardController>& guard : _guards) {
        if (guard && type == SkinType::Guard) {
            guard->BeforeSkinChange();
        }
    }
}

void GameController::ChangeCarSkin()
{
    CarSkinData* skin = Managers::Skin().GetCurLoadedCarSkinData();
    // Without a usable skin, no car is touched, so they all keep their present look.
    if (!skin || skin->IsInvalid()) {
        return;
    }
    // Walks the nodes under the root instead of `_cars`, so whatever car hangs there is dressed,
    // listed or not.
    for (CarController* car : _carRootTf->GetAllInChildren<CarController>()) {
        car->ChangeSkin(skin);
    }
}

void GameController::ChangeExhaustSkin()
{
    for (CarController* car : _carRootTf->GetAllInChildren<CarController>()) {
        car->ChangeExhaustSkin(Managers::Skin().GetCurLoadedExhaustSkinData());
    }
}

}  // namespace Velmora
