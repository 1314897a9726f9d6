// Colours the slots of a renderer through their property blocks, so that no colour needs a material of its own.
#pragma once

#include "Script/Utils/Materials/ColorSet.h"
#include "engine/render/MeshRenderer.h"

namespace Velmora::Script::Utils {

class MaterialPropertyColorSetter {
public:
    MaterialPropertyColorSetter(Ref<MeshRenderer> renderer, bool isConvertSharedMaterialsToPropertyColorMats);

    /// Gives the renderer the sources, each slot in the colour of the set that bears its material's name, or else in
    /// its own. Returns how many sets were processed; -1 without a renderer or sources.
    int UpdatePropertyColorsFrom(MeshRenderer::MaterialList sources);
    /// The same from the renderer's present materials, which are converted whatever the mode.
    int ConvertSharedMaterialsToPropertyColorMats() const;

    /// False for a slot that the renderer does not have.
    bool ChangeColorProperty(Color color, int slot);
    /// Sets the colour of the renderer's own copy of its first material.
    void SetMatColor(std::optional<Color> color);

    /// For a renderer of one slot: unless a textured source is kept, it gets `propertyMaterial`, or the default one, in
    /// `color`, or the colour it had.
    void ConvertSharedMaterialToPropertyColorMat(const std::shared_ptr<Material>& source,
                                                 std::shared_ptr<Material> propertyMaterial = nullptr,
                                                 std::optional<Color> color = std::nullopt);

    /// Slots then share the default property-colour material, and their blocks carry smoothness and metallic too.
    bool IsConvertSharedMaterialsToPropertyColorMats;
    /// A slot with a texture is left as its material has it.
    bool IsConvertKeepTextureMat = true;
    /// A set without a snapshot counts as processed, and finds no slot.
    bool IsDontFindIfNoColorSet = true;
    ColorSetList ColorSets;

private:
    bool IsKept(const Material* material) const
    {
        return !material || (IsConvertKeepTextureMat && material->MainTexture);
    }
    ColorSet* Match(const Material* material, int slot, int& processed);
    void Paint(int slot, const std::shared_ptr<Material>& source, ColorSet* match);

    Ref<MeshRenderer> _renderer;
};

}  // namespace Velmora::Script::Utils
