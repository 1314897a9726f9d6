// Puts a theme on the level scene. Its slot table is the contract between the two.
#pragma once

#include "engine/base/Color.h"
#include "skins/framework/Skin.h"

namespace Velmora::Script::Skin {

class ThemeSkin final : public Skin {
public:
    static constexpr Color DefaultParkingGroundColor{191 / 255.0f, 177 / 255.0f, 163 / 255.0f, 1.0f};
    static constexpr Color DefaultParkingLineColor{212 / 255.0f, 200 / 255.0f, 187 / 255.0f, 253 / 255.0f};

    /// The slot table, built on first use.
    static SkinSlotTable& SInit();

    /// The holder is the level controller's node.
    explicit ThemeSkin(Node* holder) : Skin(SInit(), holder) {}

private:
    std::unique_ptr<SkinComp> InnerCreateSkinComp(SkinSlot slot, Node* target) override;
};

}  // namespace Velmora::Script::Skin
