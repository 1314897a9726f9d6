// One part of a skin: it puts the asset of its slot on its node.
#pragma once

#include "engine/base/Asset.h"
#include "engine/scene/Node.h"
#include "skins/framework/SkinCompConfig.h"

namespace Velmora::Script::Skin {

class SkinComp {
public:
    /// Throws `std::out_of_range` for a kind that no part wears.
    static std::unique_ptr<SkinComp> CreateSkinComp(Node* holder, ESkinCompType type);

    virtual ~SkinComp() = default;

    /// On behalf of the record `skinResId`.
    void ChangeSkin(int skinResId, const std::shared_ptr<Asset>& asset);
    virtual void ResetSkinComp() {}
    std::string GetDebugStr() const;

    const Ref<Node> SkinCompHolder;
    /// The slot's enumeration, and the slot.
    std::string_view EnumType;
    std::optional<SkinSlot> EnumVal;
    bool IsExpectedNullHolder = false;
    bool IsResCanBeNull = true;
    /// For debugging a theme.
    bool IsLogChangeSkinMsg = false;

protected:
    explicit SkinComp(Node* holder) : SkinCompHolder(holder) {}

    /// While the record that the part shows already is being applied again.
    bool IsSameResChange() const { return _isSameResChange; }

private:
    /// The name of the type that it takes, unless the asset is of that type.
    virtual std::optional<std::string_view> Misfit(const Asset& asset) const = 0;
    /// The asset fits, or is empty.
    virtual void Apply(const std::shared_ptr<Asset>& asset) = 0;

    std::optional<int> _curSkinResId;
    bool _isSameResChange = false;
};

}  // namespace Velmora::Script::Skin
