// A car skin: a model for each length of car, and the palette that they are painted from.
#pragma once

#include "Script/Utils/Config/CarMaterialConfig_SO.h"
#include "skins/catalogue/BodySkinData.h"
#include "skins/catalogue/SkinRes.h"

namespace Velmora {

class Template;

class CarSkinData final : public SkinRes {
public:
    /// A special skin has no palette.
    explicit CarSkinData(int id, SkinTerms terms = {});

    /// "car_0" and so on. Empty while the bundle is not open.
    std::shared_ptr<Template> LoadModel(CarType type) const;
    /// The colours and materials start again at the first.
    void ResetResettable(bool isHard) override;

    BodySkinData BodySkinDataIns;
    /// Empty for a skin that has none.
    std::shared_ptr<Toolkit::CarMaterialConfig_SO> CarMaterialConfig;

private:
    void InternalLoad(AssetBundle& bundle) override;
    void InternalUnload() override { CarMaterialConfig.reset(); }
};

namespace CarSkinDataExtension {

inline bool IsReady(const CarSkinData* skin)
{
    return skin && skin->AbLoaded();
}

}  // namespace CarSkinDataExtension

}  // namespace Velmora
