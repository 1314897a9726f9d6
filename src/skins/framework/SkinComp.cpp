/*
 * Makes the part that suits a kind of slot, and checks an asset before the part puts it on.
 * `ChangeSkin` is the common way in: it compares the record with the last one, lets `Misfit` judge
 * the asset, and then calls `Apply` of the subclass.
 */
#include "skins/framework/SkinComp.h"

#include "platform/base/Log.h"
#include "skins/framework/MaterialSkinComp.h"
#include "skins/framework/TemplateSkinComp.h"

#include <stdexcept>
#include <utility>

namespace Velmora::Script::Skin {

std::unique_ptr<SkinComp> SkinComp::CreateSkinComp(Node* holder, ESkinCompType type)
{
    switch (type) {
    case ESkinCompType::Template:
        return std::make_unique<TemplateSkinComp>(holder);
    case ESkinCompType::Material:
    case ESkinCompType::MaterialColor:
        return std::make_unique<MaterialSkinComp>(holder, type == ESkinCompType::MaterialColor);
    case ESkinCompType::CameraColor:
        return std::make_unique<CameraColorSkinComp>(holder);
    // `AssetData` and `Animation` end here. Slots of these kinds can be in a table for loading,
    // but a skin that gathers them throws.
    default:
        throw std::out_of_range("type");
    }
}

void SkinComp::ChangeSkin(int skinResId, const std::shared_ptr<Asset>& asset)
{
    // The id starts out empty, so the first record never counts as the same.
    const bool isSame = std::exchange(_curSkinResId, skinResId) == skinResId;
    if (isSame) {
        Log::Info("{}", GetDebugStr());
    }
    // Null has no type to check and goes on to `Apply`; an asset of the wrong type stops here, and
    // the node keeps what it wears.
    if (const auto wanted = asset ? Misfit(*asset) : std::nullopt) {
        Log::Error("{} {} type not fit type {}", GetDebugStr(), asset->Address(), *wanted);
        return;
    }
    // This only reports. The null is still applied, so that the part can fall back to its default
    // or clear its node.
    if (!asset && !IsResCanBeNull) {
        Log::Error("{} change skin res null", GetDebugStr());
    }
    if (IsLogChangeSkinMsg) {
        Log::Error("{} comp {} changeSkin with {}", EnumType, EnumVal ? EnumVal->Name : "",
                   asset ? asset->Address() : "");
    }
    // Raised just for the call to `Apply`, where a subclass may use it to skip work.
    _isSameResChange = isSame;
    Apply(asset);
    _isSameResChange = false;
}

std::string SkinComp::GetDebugStr() const
{
    return EnumVal ? fmt::format("{} {} ", EnumType, EnumVal->Name) : std::string(EnumType);
}

}  // namespace Velmora::Script::Skin
