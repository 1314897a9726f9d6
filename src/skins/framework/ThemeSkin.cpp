/*
 * Describes where each part of a theme goes in the level scene, and adds the defaults for slots
 * that a theme may leave empty. The base class gathers from this table and calls back into
 * `InnerCreateSkinComp` for each part. Paths and kinds must agree with the nodes of the scene and
 * with the casts below.
 */
#include "skins/framework/ThemeSkin.h"

#include "core/scenes/Utils.h"
#include "skins/catalogue/ThemeSkinData.h"
#include "skins/framework/MaterialSkinComp.h"
#include "skins/framework/TemplateSkinComp.h"

namespace Velmora::Script::Skin {

namespace {

using enum ThemeSkinData::EThemeComp;
using Kind = ESkinCompType;

// For template slots that a theme must fill: a null asset is reported when the skin changes.
SkinCompConfig Required(std::string_view path)
{
    return {.HierarchyPath = path, .IsMissingLogError = true, .IsResCanBeNull = false};
}

SkinSlotTable CreateSlotTable()
{
    SkinSlotTable table{"EThemeComp"};
    // The order of insertion is the order in which slots are gathered and applied.
    auto& slots = table.Configs;
    slots[SceneTop] = Required("/SceneRoot/SceneContentRoot/top/PivotOffset");
    slots[SceneBottom] = Required("/SceneRoot/SceneContentRoot/bottom/PivotOffset");
    slots[SceneLeft] = Required("/SceneRoot/SceneContentRoot/left/PivotOffset");
    slots[SceneRight] = Required("/SceneRoot/SceneContentRoot/right/PivotOffset");
    slots[SceneBossTop] = {.HierarchyPath = "/SceneRoot/SceneContentRoot/bossTop/PivotOffset"};
    // No leading "/", so this is looked up below the holder, as are the ground, road and line
    // slots.
    slots[Exit] = Required("Exit");
    slots[Wall] = {};  // The level builds its walls itself.
    // Marked as moved from the start, so the first search already goes to the keep-alive root and
    // `KeepAcrossLoads` returns at once. A soft reset leaves its copy alone.
    slots[UIParticle] = {.HierarchyPath = "/IndestructibleCanvas/UIParticleForScene",
                         .IsDontDestroyOnLoad = true,
                         .IsDontDestroyOnLoadHasSet = true,
                         .IsEnsureRootTransform = true};
    slots[LightMain] = {.HierarchyPath = "/Lights/LightMain"};
    slots[Road] = {.ECompType = Kind::Material, .HierarchyPath = "Road", .HasDefaultAsset = true};
    slots[AroundGround] = {.ECompType = Kind::Material, .HierarchyPath = "Ground", .HasDefaultAsset = true};
    // Needs no path, because `CameraColorSkinComp` takes the main camera by itself.
    slots[CameraBgColor] = {.ECompType = Kind::CameraColor, .HasDefaultAsset = true};
    // Shares the node "Ground" with `AroundGround`. If a theme has that material, this colour is
    // not loaded, so the two don't compete for one mesh.
    slots[AroundGroundColor] = {
        .ECompType = Kind::MaterialColor, .HierarchyPath = "Ground", .NotExecuteIfExistsRes = {AroundGround}};
    slots[ParkingGroundColor] = {.ECompType = Kind::MaterialColor, .HierarchyPath = "ParkGround"};
    slots[ParkingLineColor] = {.ECompType = Kind::MaterialColor, .HierarchyPath = "Line"};
    return table;
}

}  // namespace

// Returns the same object each time, which the address check in `Skin::ChangeSkin` relies on. It
// is not const, because `KeepAcrossLoads` marks slots in it.
SkinSlotTable& ThemeSkin::SInit()
{
    static SkinSlotTable table = CreateSlotTable();
    return table;
}

// Runs during gathering, not in the base constructor, so this override is reached.
std::unique_ptr<SkinComp> ThemeSkin::InnerCreateSkinComp(SkinSlot slot, Node* target)
{
    std::unique_ptr<SkinComp> part = Skin::InnerCreateSkinComp(slot, target);
    if (slot == LightMain) {
        // The casts are to references: if the slot's kind in the table changes to one with another
        // part class, they throw `std::bad_cast`.
        dynamic_cast<TemplateSkinComp&>(*part).DefaultSkinTemplate =
            Velmora::Utils::LoadAssetInCommon<Template>(slot.Name);
    } else if (slot == ParkingGroundColor) {
        // Used when a theme has no such material: 191, 177, 163 of 255 gives about 0.75, 0.69,
        // 0.64.
        dynamic_cast<MaterialSkinComp&>(*part).DefaultColor = DefaultParkingGroundColor;
    } else if (slot == ParkingLineColor) {
        dynamic_cast<MaterialSkinComp&>(*part).DefaultColor = DefaultParkingLineColor;
    }
    return part;
}

}  // namespace Velmora::Script::Skin
