#include "game/levels/GameData.h"

#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "core/sync/SyncUserDataKeys.h"
#include "game/levels/GemPuzzleHelper.h"
#include "game/levels/PuzzleStore.h"

namespace Velmora {
namespace {

using SyncUserDataKeys::LEVEL_GEMS;

constexpr std::string_view LevelField = "lv";
constexpr std::string_view GemsField = "gems";

std::shared_ptr<GameData>& CurrentRun()
{
    static std::shared_ptr<GameData> run;
    return run;
}

/// The gems already paid at this level, by an earlier run that the game's end cut short.
int PaidGemsAt(const PuzzleIndex& level)
{
    const SyncDataManager& save = Managers::SyncData();
    if (save.GetDictionaryIntMember(LEVEL_GEMS, LevelField, -1) != level.GlobalIndex) {
        return 0;
    }
    return std::max(0, save.GetDictionaryIntMember(LEVEL_GEMS, GemsField, 0));
}

}  // namespace

std::shared_ptr<GameData> GameData::Current()
{
    std::shared_ptr<GameData>& run = CurrentRun();
    if (!run) {
        run = std::make_shared<GameData>(Managers::PuzzleStore().LoadCurrentPuzzle());
        GemPuzzleHelper::InitGemPuzzle(*run);
    }
    return run;
}

GameData::GameData(Velmora::Puzzle puzzle) : Puzzle(std::move(puzzle)), ClaimedGemCount(PaidGemsAt(Puzzle.Index)) {}

void GameData::ClearCurrent()
{
    CurrentRun().reset();
}

bool GameData::IsGemPuzzle() const
{
    return GemPuzzleHelper::IsGemPuzzle(*this);
}

int GameData::GetGemCount() const
{
    return GemPuzzleHelper::GetGemCount(*this);
}

void GameData::PayGems(int count)
{
    ClaimedGemCount += count;
    // In the same change as the balance, so that the disk never holds the one without the other.
    Managers::UserData().RewardGems(count, GemEarnWay::TargetCar);
    SyncDataManager& save = Managers::SyncData();
    save.SetDictionaryIntMember(LEVEL_GEMS, LevelField, Index().GlobalIndex);
    save.SetDictionaryIntMember(LEVEL_GEMS, GemsField, ClaimedGemCount);
}

}  // namespace Velmora
