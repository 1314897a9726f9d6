// What `state` says about the city: the buildings of the scene on display.
#include "city/buildings/Building.h"
#include "city/controller/BuildController.h"
#include "drive/Commands.h"
#include "engine/render/Camera.h"

namespace Velmora::Drive {
namespace {

// Without a current city the "buildings" key is absent, while a city without buildings gives an
// empty array.
void ReportBuildings(Answer& state)
{
    const BuildController* city = BuildController::Current();
    if (!city) {
        return;
    }
    Answer& buildings = state["buildings"] = Answer::array();
    for (const Ref<Building>& building : city->Buildings()) {
        // The list may hold empty references.
        if (building) {
            const BuildData data = building->Data();
            // One copy serves all the fields. The state shown is the building's own when it has
            // one, and otherwise the one its data gives.
            buildings.push_back(
                {{"city", data.CityId},
                 {"id", data.Id},
                 {"level", data.Level()},
                 {"state", NameOf(building->State().value_or(data.GetState()))},
                 {"screen", ToJson(Camera::Main()->WorldToScreenPoint(building->GetNode().Position()))}});
        }
    }
}

const Registration buildings(ReportBuildings);

}  // namespace
}  // namespace Velmora::Drive
