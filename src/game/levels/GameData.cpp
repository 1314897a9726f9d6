#include "game/levels/GameData.h"

#include "core/startup/Managers.h"
#include "game/levels/GemPuzzleHelper.h"
#include "game/levels/PuzzleStore.h"

namespace Velmora {
namespace {

std::shared_ptr<GameData>& CurrentRun()
{
    static std::shared_ptr<GameData> run;
    return run;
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

}  // namespace Velmora
