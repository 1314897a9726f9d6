/*
 * Adds gems to the coins that the base class shows and pays, and hands it TravelOn to run after
 * the coins' flight.
 */
#include "city/panels/CompletedCityPanel.h"

#include "city/BuildManager.h"
#include "city/controller/BuildController.h"
#include "core/player/UserDataManager.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

namespace {

void TravelOn()
{
    // The exit button is within reach during the flight.
    const BuildController* controller = BuildController::Current();
    BuildManager& build = Managers::Build();
    // With 3 scenes, id 1 passes since 1 + 1 < 3, while id 2 stops here, so the last scene starts
    // no switch. Without a current controller nothing happens either.
    if (controller && !controller->IsLeaving() && build.DisPlaySceneId() + 1 < BuildManager::GetSceneCount()) {
        build.StartCo_AsyncSwitchToCityAdditiveScene(build.CurSceneId(), {}, true);
    }
}

}  // namespace

VELMORA_COMPONENT(CompletedCityPanel);

void CompletedCityPanel::ShowRewards(const CityConfig& city)
{
    CompletedPanel::ShowRewards(city);
    ShowAmount("Gem", city.GemRewards);
}

void CompletedCityPanel::PayRewards(const CityConfig& city)
{
    CompletedPanel::PayRewards(city);
    Managers::UserData().RewardGems(city.GemRewards, GemEarnWay::FinishCity);
}

std::function<void()> CompletedCityPanel::AfterFlight() const
{
    return TravelOn;
}

}  // namespace Velmora
