/*
 * Chooses a material in two lookups, first the car type and then the mesh name, and lets the entry
 * that was found hand out its next material. The turn counter lives in each mesh entry, so meshes
 * that share the unnamed entry also share its turn. Reset sets those counters back to zero and
 * leaves the authored lists alone.
 */
#include "Script/Utils/Config/CarMaterialConfig_SO.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"

namespace Velmora::Script::Utils {

VELMORA_DATA_ASSET(CarMaterialConfig_SO);
VELMORA_DATA_ASSET(MaterialConfig_SO);

namespace {

// Searches from the back, so the later of two equal keys wins. The result points into the vector
// and holds until the vector changes; it is null when nothing matches.
template <class Entry>
Entry* FindLast(std::vector<Entry>& entries, const auto& key, auto column)
{
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), key, column);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

void MaterialConfig::Describe(TypeBuilder<MaterialConfig>& type)
{
    type.Field("MeshName", &MaterialConfig::MeshName)
        .Field("AscRandomSharedMats", &MaterialConfig::AscRandomSharedMats);
}

std::shared_ptr<Material> MaterialConfig::GetAscRandomMaterial()
{
    // Keeps the remainder below from dividing by zero.
    if (AscRandomSharedMats.empty()) {
        return nullptr;
    }
    // With three materials, picks 0, 1, 2, 3 give indices 0, 1, 2, 0.
    return AscRandomSharedMats[_picks++ % AscRandomSharedMats.size()].GetAsset<Material>();
}

void CarMaterialConfig::Describe(TypeBuilder<CarMaterialConfig>& type)
{
    type.Field("CarType", &CarMaterialConfig::Type).Field("MatConfigs", &CarMaterialConfig::MatConfigs);
}

void CarMaterialConfig_SO::Describe(TypeBuilder<CarMaterialConfig_SO>& type)
{
    type.Base<Base_SO>().Field("CarMatConfigs", &CarMaterialConfig_SO::CarMatConfigs);
}

std::shared_ptr<Material> CarMaterialConfig_SO::GetRandomMaterial(CarType type, std::string_view meshName)
{
    if (CarMaterialConfig* car = FindLast(CarMatConfigs, type, &CarMaterialConfig::Type)) {
        for (const std::string_view name : {meshName, std::string_view()}) {
            // The mesh's own name is tried before the empty one. An entry that is found ends the
            // search even when its list is empty, so the result is then null and the unnamed entry
            // is not asked.
            if (MaterialConfig* config = FindLast(car->MatConfigs, name, &MaterialConfig::MeshName)) {
                return config->GetAscRandomMaterial();
            }
        }
    }
    return nullptr;
}

void CarMaterialConfig_SO::Reset()
{
    for (CarMaterialConfig& car : CarMatConfigs) {
        std::ranges::for_each(car.MatConfigs, &MaterialConfig::Reset);
    }
}

void MaterialConfig_SO::Describe(TypeBuilder<MaterialConfig_SO>& type)
{
    type.Base<Base_SO>().Field("Configs", &MaterialConfig_SO::Configs);
}

}  // namespace Velmora::Script::Utils
