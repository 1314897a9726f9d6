#include "skins/framework/MaterialSkinComp.h"

#include "engine/render/Material.h"

namespace Velmora::Script::Skin {

std::optional<std::string_view> MaterialTakingSkinComp::Misfit(const Asset& asset) const
{
    return dynamic_cast<const Material*>(&asset) ? std::nullopt : std::optional("Material");
}

void MaterialSkinComp::Wear(const std::shared_ptr<Material>& material)
{
    if (IsColorOnly) {
        _meshCompExIns.ColorSetter().SetMatColor(material ? material->BaseColor : DefaultColor);
    } else {
        _meshCompExIns.SetSharedMaterials({material});
    }
}

void CameraColorSkinComp::Wear(const std::shared_ptr<Material>& material)
{
    if (material && _mainCamera) {
        _mainCamera->SetBackgroundColor(material->BaseColor);
    }
}

}  // namespace Velmora::Script::Skin
