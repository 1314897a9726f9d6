// The skin parts that take a material: for a mesh, for a mesh's colour alone, or for the camera's background.
#pragma once

#include "engine/render/Camera.h"
#include "skins/framework/SkinComp.h"
#include "skins/mesh/MeshCompEx.h"

namespace Velmora::Script::Skin {

class MaterialTakingSkinComp : public SkinComp {
protected:
    using SkinComp::SkinComp;

private:
    std::optional<std::string_view> Misfit(const Asset& asset) const final;
    void Apply(const std::shared_ptr<Asset>& asset) final { Wear(std::static_pointer_cast<Material>(asset)); }

    virtual void Wear(const std::shared_ptr<Material>& material) = 0;
};

class MaterialSkinComp final : public MaterialTakingSkinComp {
public:
    MaterialSkinComp(Node* holder, bool isColorOnly)
        : MaterialTakingSkinComp(holder), IsColorOnly(isColorOnly), _meshCompExIns(holder)
    {
    }

    const bool IsColorOnly;
    /// For a skin that has none.
    std::optional<Color> DefaultColor;

private:
    void Wear(const std::shared_ptr<Material>& material) override;

    Game::MeshCompEx _meshCompExIns;
};

class CameraColorSkinComp final : public MaterialTakingSkinComp {
public:
    explicit CameraColorSkinComp(Node* holder) : MaterialTakingSkinComp(holder), _mainCamera(Camera::Main()) {}

private:
    void Wear(const std::shared_ptr<Material>& material) override;

    Ref<Camera> _mainCamera;
};

}  // namespace Velmora::Script::Skin
