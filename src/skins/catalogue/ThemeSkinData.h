// A theme: the scenery, gate, walls, light and ground of the level scene.
#pragma once

#include "skins/catalogue/SlotSkinRes.h"

namespace Velmora {

class ThemeSkinData final : public SlotSkinRes {
public:
    /// The slots, between the markers of their groups.
    enum class EThemeComp {
        BeforeStart = -1,
        Templates,
        SceneTop,
        SceneBottom,
        SceneLeft,
        SceneRight,
        SceneBossTop,
        Exit,
        Wall,
        UIParticle,
        LightMain,
        TemplatesEnd,
        Colors,
        CameraBgColor,
        AroundGroundColor,
        ParkingGroundColor,
        ParkingLineColor,
        ColorsEnd,
        Materials,
        Road,
        AroundGround,
        MaterialsEnd,
        End
    };

    explicit ThemeSkinData(int id, SkinTerms terms = {});
};

VELMORA_ENUM(ThemeSkinData::EThemeComp, BeforeStart, Templates, SceneTop, SceneBottom, SceneLeft, SceneRight,
             SceneBossTop, Exit, Wall, UIParticle, LightMain, TemplatesEnd, Colors, CameraBgColor, AroundGroundColor,
             ParkingGroundColor, ParkingLineColor, ColorsEnd, Materials, Road, AroundGround, MaterialsEnd, End);

}  // namespace Velmora
