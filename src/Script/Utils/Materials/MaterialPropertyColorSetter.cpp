/*
 * Walks a renderer's slots and puts each colour into the slot's property block. For every slot,
 * Match looks for a colour set that bears the material's name, and Paint writes that set's
 * snapshot or, failing that, the material's own values. When converting, the slot's material is
 * then swapped for the shared default one. Results are written into the ColorSets entries, which
 * have to be reset before another matching.
 */
#include "Script/Utils/Materials/MaterialPropertyColorSetter.h"

#include "Script/Utils/Extention/ExtentionHelper.Collections.h"
#include "Script/Utils/Materials/MaterialExCacheMgr.h"

namespace Velmora::Script::Utils {

namespace {

const std::shared_ptr<Material>& DefaultMaterial()
{
    return MaterialExCacheMgr::Ins().PropertyColorMatTemplate()->Mat();
}

}  // namespace

MaterialPropertyColorSetter::MaterialPropertyColorSetter(Ref<MeshRenderer> renderer,
                                                         bool isConvertSharedMaterialsToPropertyColorMats)
    : IsConvertSharedMaterialsToPropertyColorMats(isConvertSharedMaterialsToPropertyColorMats), _renderer(renderer)
{
}

int MaterialPropertyColorSetter::UpdatePropertyColorsFrom(MeshRenderer::MaterialList sources)
{
    if (!_renderer || sources.empty()) {
        return -1;
    }
    int processed = 0;
    for (int slot = 0; slot < std::ssize(sources); ++slot) {
        std::shared_ptr<Material>& material = sources[slot];
        // Matching comes before the test for kept slots, so a kept slot can use up a set: its
        // FoundedIndex is filled while IsSet stays false.
        ColorSet* match = Match(material.get(), slot, processed);
        if (IsKept(material.get())) {
            _renderer->ClearPropertyBlock(slot);
            continue;
        }
        // Paint reads the source material, so it has to run before the swap below overwrites this
        // element of the list.
        Paint(slot, material, match);
        if (IsConvertSharedMaterialsToPropertyColorMats) {
            material = DefaultMaterial();
        }
    }
    _renderer->SetSharedMaterials(std::move(sources));
    return processed;
}

int MaterialPropertyColorSetter::ConvertSharedMaterialsToPropertyColorMats() const
{
    // The mode is changed on a copy, which keeps this setter as it was. The copy shares the
    // ColorSets list, so the results still reach its owner.
    MaterialPropertyColorSetter converter = *this;
    converter.IsConvertSharedMaterialsToPropertyColorMats = true;
    return _renderer ? converter.UpdatePropertyColorsFrom(_renderer->SharedMaterials()) : -1;
}

bool MaterialPropertyColorSetter::ChangeColorProperty(Color color, int slot)
{
    if (!_renderer || !ExtentionHelper::IsValidIndex(_renderer->SharedMaterials(), slot)) {
        return false;
    }
    // Starting from the present block keeps its other values, such as smoothness and metallic.
    PropertyBlock block = _renderer->GetPropertyBlock(slot);
    block.BaseColor = color;
    _renderer->SetPropertyBlock(slot, block);
    return true;
}

void MaterialPropertyColorSetter::SetMatColor(std::optional<Color> color)
{
    if (_renderer && color) {
        _renderer->OwnMaterial()->BaseColor = *color;
    }
}

void MaterialPropertyColorSetter::ConvertSharedMaterialToPropertyColorMat(const std::shared_ptr<Material>& source,
                                                                          std::shared_ptr<Material> propertyMaterial,
                                                                          std::optional<Color> color)
{
    if (!_renderer) {
        return;
    }
    // IsKept is true for null as well, so the extra test lets a null source go on to the
    // conversion.
    if (source && IsKept(source.get())) {
        _renderer->SetSharedMaterial(source);
        return;
    }
    // Fetched before the swap, because its colour is the fallback. White serves when there was no
    // material.
    const std::shared_ptr<Material> previous = _renderer->SharedMaterial();
    _renderer->SetSharedMaterial(propertyMaterial ? std::move(propertyMaterial) : DefaultMaterial());
    ChangeColorProperty(color.value_or(previous ? previous->BaseColor : Color::White()), 0);
}

/// A slot takes at most one set, and a set at most one slot.
ColorSet* MaterialPropertyColorSetter::Match(const Material* material, int slot, int& processed)
{
    for (ColorSet& set : ColorSets ? *ColorSets : std::span<ColorSet>()) {
        // Such a set is counted at the first slot that reaches it, and the search goes on. Take
        // the sets [no snapshot, "Body", "Wheel"] and the slots "Body" and "Glass": slot 0 counts
        // the first set and takes the second, slot 1 finds none, and the result is 2.
        const bool isPassedOver = !set.ColorMat && IsDontFindIfNoColorSet;
        const bool isNamed = material && !set.MatName.empty() && set.MatName == material->Name();
        if (set.IsProcessed || !(isPassedOver || isNamed)) {
            continue;
        }
        set.IsProcessed = true;
        ++processed;
        if (!isPassedOver) {
            set.FoundedIndex = slot;
            return &set;
        }
    }
    return nullptr;
}

void MaterialPropertyColorSetter::Paint(int slot, const std::shared_ptr<Material>& source, ColorSet* match)
{
    MaterialCompEx own(source);
    own.LoadPropBlockColorMatProps();
    // A matched set without a snapshot falls back to the slot's own values, and its IsSet stays
    // false.
    const MaterialCompEx* snapshot = &own;
    if (match && match->ColorMat) {
        match->IsSet = true;
        snapshot = match->ColorMat.get();
    }

    PropertyBlock block = _renderer->GetPropertyBlock(slot);
    block.BaseColor = snapshot->ColorSet();
    // After conversion the slots share one material, so what differs between them has to be in the
    // block. Otherwise the slot's own material still supplies both values.
    if (IsConvertSharedMaterialsToPropertyColorMats) {
        snapshot->ApplyProperties(block);
    }
    _renderer->SetPropertyBlock(slot, block);
}

}  // namespace Velmora::Script::Utils
