// The city file of the versions before the saved progress held the city, which the game takes over once at start.
#include "city/BuildManager.h"
#include "city/progress/LegacyCityFile.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"
#include "platform/storage/Files.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(LegacyCity)(std::string_view bytes)
{
    FuzzGame game;
    Require(!Platform::Files::Write(game.Data() / LegacyCityFile::DATA_PATH, bytes), "cannot write the city file");
    game.Start();
    game.RunFrames(2);

    // Whatever the file claims, the city stands where the table allows.
    const BuildManager& city = Managers::Get<BuildManager>();
    const int current = city.GetCurrentCityId();
    Require(current >= 0 && current <= BuildManager::GetTotalCityCount(), "the player is in city {}", current);
    if (const CityConfig* config = BuildManager::GetCityConfigById(current)) {
        for (int building = 0; building < config->GetTotalBuildingCount(); ++building) {
            const int level = city.GetBuildingLevel(current, building);
            const int top = config->GetBuildSetting(building)->GetMaxLevel();
            Require(level >= 0 && level <= top, "building {} of city {} has level {} of {}", building, current, level,
                    top);
        }
    }
}

}  // namespace Velmora::Fuzz
