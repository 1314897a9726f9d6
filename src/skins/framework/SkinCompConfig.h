// The slots of a theme or grandma: what kind of asset each takes, where it goes, and what if there is none.
#pragma once

#include "Script/Utils/Collections/OrderedMap.h"
#include "platform/base/EnumNames.h"

#include <optional>
#include <string>

namespace Velmora::Script::Skin {

/// A member of a slot enumeration.
struct SkinSlot {
    template <NamedEnum Slot>
    constexpr SkinSlot(Slot slot) : Value(static_cast<int>(slot)), Name(NameOf(slot))
    {
    }

    auto operator<=>(const SkinSlot&) const = default;

    int Value;
    std::string_view Name;
};

enum class ESkinCompType { Template, Material, MaterialColor, CameraColor, AssetData, Animation };

struct SkinCompConfig {
    static constexpr std::string_view AssetSuffix = ".asset";

    constexpr std::string_view FileSuffix() const
    {
        switch (ECompType) {
        case ESkinCompType::Template:
            return ".prefab";
        case ESkinCompType::AssetData:
            return AssetSuffix;
        case ESkinCompType::Animation:
            return ".clip";
        default:
            return ".mat";
        }
    }

    bool IsDontReset() const { return IsDontDestroyOnLoad; }

    ESkinCompType ECompType = ESkinCompType::Template;
    /// The node that wears the asset: below the skin's holder or, after a leading "/", from the top. Empty for none.
    std::string_view HierarchyPath{};

    bool IsMissingLogError = false;
    bool IsResCanBeNull = true;
    /// An asset of the common bundle stands in for a missing one.
    bool HasDefaultAsset = false;
    /// It is not even loaded when one of these slots has an asset.
    std::vector<SkinSlot> NotExecuteIfExistsRes{};

    /// The node and what it wears last across scene loads.
    bool IsDontDestroyOnLoad = false;
    /// The node is under the keep-alive root already.
    bool IsDontDestroyOnLoadHasSet = false;
    /// The node may be moved there although it is not a root.
    bool IsEnsureRootTransform = false;
};

struct SkinSlotTable {
    /// Of the slot enumeration, for the log.
    std::string_view Name;
    /// In the order in which they are gathered and applied.
    Utils::OrderedMap<SkinSlot, SkinCompConfig> Configs{};
};

}  // namespace Velmora::Script::Skin
