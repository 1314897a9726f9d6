/*
 * Ties a car skin's models, material settings and paint to the loading and resetting of its
 * bundle.
 */
#include "skins/catalogue/CarSkinData.h"

#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace Velmora {

CarSkinData::CarSkinData(int id, SkinTerms terms) : SkinRes(SkinType::Car, id, terms), BodySkinDataIns(id)
{
    // Must be set before the palette is first read, since that result is kept.
    BodySkinDataIns.NoBodyColors = terms.Kinds == SkinKinds::Special;
}

std::shared_ptr<Template> CarSkinData::LoadModel(CarType type) const
{
    return AbLoaded() ? AbLoaded()->LoadAsset<Template>(fmt::format("car_{}", static_cast<int>(type))) : nullptr;
}

void CarSkinData::ResetResettable(bool isHard)
{
    BodySkinDataIns.ResetColorIndex();
    if (CarMaterialConfig) {
        CarMaterialConfig->Reset();
    }
    // Comes last because a hard reset unloads, which drops CarMaterialConfig before it could be
    // reset.
    SkinRes::ResetResettable(isHard);
}

void CarSkinData::InternalLoad(AssetBundle& bundle)
{
    CarMaterialConfig = bundle.LoadAsset<Toolkit::CarMaterialConfig_SO>("CarMaterial");
}

}  // namespace Velmora
