// What `state` says about the skins: the loaded one of each type, and the meshes that the cars wear.
#include "core/startup/Managers.h"
#include "drive/Commands.h"
#include "engine/scene/World.h"
#include "game/cars/CarController.h"
#include "skins/SkinManager.h"
#include "skins/catalogue/SkinLedger.h"

#include <set>

namespace Velmora::Drive {
namespace {

void ReportSkins(Answer& state)
{
    const SkinManager* skins = Managers::Find<SkinManager>();
    if (!skins || !skins->IsStarted()) {
        return;
    }
    for (const SkinType type : AllSkinTypes) {
        state["skins"][std::string(SkinLedger::Of(type).EventWord)] = skins->GetCurLoadedSkinRes(type)->Id;
    }
    std::set<std::string> meshes;
    for (CarController* car : World::Get().FindAll<CarController>()) {
        meshes.insert(car->MeshSkin().BodyMeshComp.SharedMeshIns()->Address());
    }
    state["skins"]["car_meshes"] = meshes;
}

const Registration skins(ReportSkins);

}  // namespace
}  // namespace Velmora::Drive
