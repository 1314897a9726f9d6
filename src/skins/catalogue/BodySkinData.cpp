/*
 * Reads a car skin's colours from a bundle on first use and deals them out one by one. A level
 * index decides whether the next colour comes from the full palette or from the limited names, and
 * one counter advances through both.
 */
#include "skins/catalogue/BodySkinData.h"

#include "Script/Utils/Materials/MaterialCompEx.h"
#include "core/assets/AssetBundleHelper.h"
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora {

const std::vector<BodySkinData::Paint>& BodySkinData::BodyColorMats()
{
    // An empty palette is kept as well, so a skin without colours does not look for its bundle
    // again.
    if (!_bodyColorMats) {
        _bodyColorMats = ReadPalette();
    }
    return *_bodyColorMats;
}

BodySkinData::Paint BodySkinData::GetBodyColor(std::optional<int> levelIndex)
{
    // Without a level index the full palette is used.
    const bool isLimited = levelIndex && std::ranges::count(LimitedColorLevelIndex, *levelIndex) > 0;
    return isLimited ? GetLimitedBodyColor() : NextOf(BodyColorMats());
}

BodySkinData::Paint BodySkinData::GetLimitedBodyColor()
{
    if (LimitedColorNames.empty()) {
        return nullptr;
    }
    // A copy, since the filter erases from it; what is left keeps the bundle's order, not that of
    // the names.
    std::vector<Paint> limited = BodyColorMats();
    std::erase_if(limited,
                  [this](const Paint& paint) { return std::ranges::count(LimitedColorNames, paint->OrgName()) == 0; });
    return NextOf(limited.empty() ? BodyColorMats() : limited);
}

Toolkit::ColorSetList BodySkinData::GetCurColorSets(std::optional<int> levelIndex)
{
    const Toolkit::ColorSet body{std::string(C_Name_Body), GetBodyColor(levelIndex)};
    return std::make_shared<std::vector<Toolkit::ColorSet>>(1, body);
}

std::vector<BodySkinData::Paint> BodySkinData::ReadPalette() const
{
    std::vector<Paint> palette;
    const auto bundle =
        NoBodyColors ? nullptr : AssetBundleHelper::LoadWithoutCache(fmt::format("car_body_colors.skin{}", SkinIndex));
    if (bundle) {
        for (const auto& material : bundle->LoadAllAssets<Material>()) {
            const Paint& paint = palette.emplace_back(std::make_shared<Toolkit::MaterialCompEx>(material));
            paint->LoadPropBlockColorMatProps();
            paint->ClearOrgMat();
        }
    }
    return palette;
}

BodySkinData::Paint BodySkinData::NextOf(std::span<const Paint> palette)
{
    // The counter only grows and wraps here: at 5, a palette of two gives entry 1. An empty
    // palette does not advance it.
    return palette.empty() ? nullptr : palette[_colorIndex++ % palette.size()];
}

}  // namespace Velmora
