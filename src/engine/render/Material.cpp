/*
 * Describes the material asset and reaches some of its values by property id. Two helpers turn an
 * id into a pointer to the member, or null if it has no member of that kind, and the getters,
 * setters and `HasProperty` all rest on them.
 */
#include "engine/render/Material.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace Velmora {
namespace {

/// Materials and property blocks name their members alike.
auto* ColorMember(auto& holder, PropertyId id)
{
    // `auto&` keeps the holder's constness, so the const getters receive pointers to const. In a
    // property block the same names are optionals.
    return id == PropertyId::Color ? &holder.BaseColor : id == PropertyId::EmissionColor ? &holder.Emission : nullptr;
}

auto* FloatMember(auto& holder, PropertyId id)
{
    return id == PropertyId::Glossiness ? &holder.Gloss : id == PropertyId::Metallic ? &holder.Metallic : nullptr;
}

void Assign(auto* member, const auto& value)
{
    // Writing to a block's empty optional fills it. An id of the other kind gives null and changes
    // nothing, as with `SetFloat` on `Color`.
    if (member) {
        *member = value;
    }
}

}  // namespace

PropertyId PropertyToId(std::string_view name)
{
    // "_Metallic" is looked up as "Metallic", while "Metallic" without the underscore gives
    // `None`.
    return name.starts_with('_') ? ParseEnum<PropertyId>(name.substr(1)).value_or(PropertyId::None) : PropertyId::None;
}

void PropertyBlock::SetColor(PropertyId id, const Color& value)
{
    Assign(ColorMember(*this, id), value);
}

void PropertyBlock::SetFloat(PropertyId id, float value)
{
    Assign(FloatMember(*this, id), value);
}

VELMORA_DATA_ASSET(Material, ".mat");

void Material::Describe(TypeBuilder<Material>& type)
{
    type.Field("Color", &Material::BaseColor)
        .Field("Emission", &Material::Emission)
        .Field("Gloss", &Material::Gloss)
        .Field("Metallic", &Material::Metallic)
        .Field("Lit", &Material::Lit)
        .Field("DoubleSided", &Material::DoubleSided)
        .Field("ShadowCatcher", &Material::ShadowCatcher)
        .Field("Blend", &Material::Blend)
        .Field("Texture", &Material::MainTexture)
        .Field("Tiling", &Material::Tiling)
        .Field("Offset", &Material::Offset);
}

std::shared_ptr<Material> Material::Clone() const
{
    // The copy has its own values but shares the sprite in `MainTexture`.
    return std::make_shared<Material>(*this);
}

bool Material::HasProperty(PropertyId id) const
{
    return ColorMember(*this, id) || FloatMember(*this, id);
}

Color Material::GetColor(PropertyId id) const
{
    const Color* member = ColorMember(*this, id);
    return member ? *member : Color::Clear();
}

float Material::GetFloat(PropertyId id) const
{
    const float* member = FloatMember(*this, id);
    return member ? *member : 0.0f;
}

void Material::SetColor(PropertyId id, const Color& value)
{
    Assign(ColorMember(*this, id), value);
}

void Material::SetFloat(PropertyId id, float value)
{
    Assign(FloatMember(*this, id), value);
}

}  // namespace Velmora
