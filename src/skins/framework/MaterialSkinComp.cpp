/*
 * Puts a material on a mesh, or its base colour alone on a mesh or on the main camera's
 * background. `SkinComp::ChangeSkin` calls `Misfit` before `Apply`, so the static cast in `Apply`
 * meets a `Material` or null.
 */
#include "skins/framework/MaterialSkinComp.h"

#include "engine/render/Material.h"
#include "platform/base/Log.h"

namespace Velmora::Script::Skin {

std::optional<std::string_view> MaterialTakingSkinComp::Misfit(const Asset& asset) const
{
    return dynamic_cast<const Material*>(&asset) ? std::nullopt : std::optional("Material");
}

void MaterialSkinComp::Wear(const std::shared_ptr<Material>& material)
{
    if (!IsColorOnly) {
        _meshCompExIns.SetSharedMaterials({material});
        return;
    }
    // Without a material the default steps in. That may be empty as well, and then the colour
    // setter is handed an empty colour.
    const std::optional<Color> color = material ? material->BaseColor : DefaultColor;
    if (color && IsLogChangeSkinMsg) {
        Log::Error("change to ({}, {}, {}, {})", color->R, color->G, color->B, color->A);
    }
    _meshCompExIns.ColorSetter().SetMatColor(color);
}

void CameraColorSkinComp::Wear(const std::shared_ptr<Material>& material)
{
    // A theme without this material leaves the background as the last one set it.
    if (material && _mainCamera) {
        _mainCamera->SetBackgroundColor(material->BaseColor);
    }
}

}  // namespace Velmora::Script::Skin
