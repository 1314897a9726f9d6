/*
 * Ties theme slots to the paths of their assets below "Skins/Themes/". The layout is also given
 * the slot table of `ThemeSkin`, because `Skin::ChangeSkin` accepts a record only if it refers to
 * the very table that the skin itself uses.
 */
#include "skins/catalogue/ThemeSkinData.h"

#include "skins/framework/ThemeSkin.h"

namespace Velmora {

namespace {

const SlotSkinRes::Layout& ThemeLayout()
{
    using enum ThemeSkinData::EThemeComp;
    // Built on the first call and shared by the theme records after that. It takes `SInit()` as it
    // is built, so the slot table exists before the first record does.
    static const SlotSkinRes::Layout layout{
        "Skins/Themes/",
        {
            {SceneTop, "/Templates/ScenePart/SceneTop"},
            {SceneBottom, "/Templates/ScenePart/SceneBottom"},
            {SceneLeft, "/Templates/ScenePart/SceneLeft"},
            {SceneRight, "/Templates/ScenePart/SceneRight"},
            {SceneBossTop, "/Templates/ScenePart/SceneBossTop"},
            {Exit, "/Templates/Exit/Exit"},
            {Wall, "/Templates/Wall/Wall"},
            {UIParticle, "/Templates/UIParticle/UIParticle"},
            {LightMain, "/Templates/LightMain/LightMain"},
            {Road, "/Materials/Road/Road"},
            {AroundGround, "/Materials/AroundGround/AroundGround"},
            {CameraBgColor, "/Colors/CameraBgColor/CameraBgColor"},
            {AroundGroundColor, "/Colors/AroundGroundColor/AroundGroundColor"},
            {ParkingGroundColor, "/Colors/ParkingGroundColor/ParkingGroundColor"},
            {ParkingLineColor, "/Colors/ParkingLineColor/ParkingLineColor"},
        },
        Script::Skin::ThemeSkin::SInit(),
    };
    return layout;
}

}  // namespace

// The id and terms are what differ between two themes here; the layout is the same object for
// both.
ThemeSkinData::ThemeSkinData(int id, SkinTerms terms) : SlotSkinRes(SkinType::Theme, id, terms, ThemeLayout()) {}

}  // namespace Velmora
