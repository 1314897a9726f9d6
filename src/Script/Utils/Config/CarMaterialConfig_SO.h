// A car skin's materials for each car type and mesh, handed out to the cars of a level in turn.
#pragma once

#include "Script/Utils/CarType.h"
#include "Script/Utils/Config/AssetData.h"

namespace Velmora {
class Material;
}

namespace Velmora::Script::Utils {

using MaterialData = AssetData;

class MaterialConfig {
public:
    static void Describe(TypeBuilder<MaterialConfig>& type);

    /// In the authored order, despite the name.
    std::shared_ptr<Material> GetAscRandomMaterial();
    void Reset() { _picks = 0; }

    /// Empty for the entry that serves every mesh without one of its own.
    std::string MeshName;
    std::vector<MaterialData> AscRandomSharedMats;

private:
    std::size_t _picks = 0;
};

struct CarMaterialConfig {
    static void Describe(TypeBuilder<CarMaterialConfig>& type);

    CarType Type = CarType::Car2_3;
    std::vector<MaterialConfig> MatConfigs;
};

/// Of two entries for one car type or mesh, the later serves.
class CarMaterialConfig_SO final : public Base_SO {
public:
    static void Describe(TypeBuilder<CarMaterialConfig_SO>& type);

    /// The next in turn; empty when nothing is listed for that car and mesh.
    std::shared_ptr<Material> GetRandomMaterial(CarType type, std::string_view meshName);
    /// Every turn starts at its first material again.
    void Reset();

    std::vector<CarMaterialConfig> CarMatConfigs;
};

class MaterialConfig_SO final : public Base_SO {
public:
    static void Describe(TypeBuilder<MaterialConfig_SO>& type);

    std::vector<MaterialConfig> Configs;
};

}  // namespace Velmora::Script::Utils
