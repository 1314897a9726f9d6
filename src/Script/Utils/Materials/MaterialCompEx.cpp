/*
 * Takes smoothness and metallic from a source material, holds them as nullable values, and writes
 * them to a property block or to a cloned material. The two values also make up an identity, a
 * text and its MD5 hash, under which the material cache files its entries. That identity is
 * computed on demand and kept, so whatever changes a value here also drops it. The source and the
 * clone are separate: the values are read from the first and written to the second.
 */
#include "Script/Utils/Materials/MaterialCompEx.h"

#include "Script/Utils/Materials/MaterialExCacheMgr.h"
#include "platform/base/Log.h"

namespace Velmora::Script::Utils {

namespace {

using EProperty = MaterialCompEx::EProperty;

constexpr int DefaultDigits = 3;

PropertyId IdOf(EProperty property)
{
    // Whatever is not ESmoothness maps to Metallic, so a further property needs a case of its own
    // here.
    return property == EProperty::ESmoothness ? PropertyId::Glossiness : PropertyId::Metallic;
}

std::string Print(const NullableFloatData& data)
{
    if (!data.NullableHasValue()) {
        return "null";
    }
    // With three digits 0.5 prints as "0.500"; with -1 it prints as "0.5".
    return data.PreciseDigits > 0 ? fmt::format("{:.{}f}", data.Value(), data.PreciseDigits)
                                  : fmt::format("{}", data.Value());
}

/// The target is a block or a material.
void ApplyTo(auto& target, const MaterialCompEx& snapshot, std::span<const EProperty> properties)
{
    for (const EProperty property : properties) {
        // A null value is skipped, so the target keeps the one it already has.
        if (const NullableFloatData& data = snapshot.GetProperty(property); data.NullableHasValue()) {
            target.SetFloat(IdOf(property), data.FixedValue());
        }
    }
}

}  // namespace

MaterialCompEx::MaterialCompEx(MaterialPtr material)
{
    SetOrgMat(std::move(material), false);
    // This pins the colour to apply: a later SetOrgMat changes OrgColor() but not ColorSet(),
    // until SetColorSet is called again.
    SetColorSet(_orgColor);
    SetPreciseDigits(DefaultDigits);
}

void MaterialCompEx::LoadMaterialProps(MaterialPtr material, bool isNonValRegardedAsEqual, bool isCheckPropertyExist)
{
    _orgMat = std::move(material);
    LoadPropBlockColorMatProps(isNonValRegardedAsEqual, isCheckPropertyExist);
}

void MaterialCompEx::LoadPropBlockColorMatProps(bool isNonValRegardedAsEqual, bool isCheckPropertyExist)
{
    for (const EProperty property : AllProperties) {
        LoadMaterialProp(property, isNonValRegardedAsEqual, isCheckPropertyExist);
    }
}

void MaterialCompEx::LoadMaterialProp(EProperty property, bool isNonValRegardedAsEqual, bool isCheckPropertyExist)
{
    // Without the existence check, GetFloat is asked even for a property that the material may
    // lack. No source gives null in either case.
    const bool isMissing = !_orgMat || (isCheckPropertyExist && !_orgMat->HasProperty(IdOf(property)));
    NullableFloatData& data = _properties.at(static_cast<int>(property));
    data.IsNonValRegardedAsEqual = isNonValRegardedAsEqual;
    data.SetValue(isMissing ? std::nullopt : std::optional(_orgMat->GetFloat(IdOf(property))));
    _identity.reset();
}

void MaterialCompEx::BlockCopyProperties(const Properties& properties)
{
    // The whole array is copied, so the digits and null-comparison flags come along with the
    // values.
    _properties = properties;
    _identity.reset();
}

void MaterialCompEx::ResetPropData()
{
    for (NullableFloatData& data : _properties) {
        data.Reset(true);
    }
    _identity.reset();
}

void MaterialCompEx::SetOrgMat(MaterialPtr material, bool isReset)
{
    // The present material returns here even with isReset, so nothing is cleared.
    if (material == _orgMat) {
        return;
    }
    // Reset also lets go of the source, so it has to run before the new one is stored. A null
    // material leaves the name and colour as they were.
    if (isReset) {
        Reset();
    }
    _orgMat = std::move(material);
    if (_orgMat) {
        _orgName = _orgMat->Name();
        _orgColor = _orgMat->BaseColor;
    }
}

void MaterialCompEx::SetClonedMat(MaterialPtr material, bool isResetWhenSet)
{
    if (material == _clonedMat) {
        Log::Error("same material set");
        return;
    }
    if (isResetWhenSet) {
        Reset();
    }
    _clonedMat = std::move(material);
}

void MaterialCompEx::Reset()
{
    ResetClonedMat();
    _orgMat.reset();
    ResetPropData();
}

std::shared_ptr<MaterialCompEx> MaterialCompEx::Clone() const
{
    auto clone = std::make_shared<MaterialCompEx>(_orgMat);
    clone->BlockCopyProperties(_properties);
    // BlockCopyProperties has just dropped the identity, so it is copied afterwards. The clone
    // thus keeps the same cache key, even if the digits were changed after the key was made.
    clone->_identity = _identity;
    clone->CloneOrgMat();
    return clone;
}

void MaterialCompEx::SetPreciseDigits(int digits)
{
    for (NullableFloatData& data : _properties) {
        data.PreciseDigits = digits > 0 ? digits : -1;
    }
}

MaterialCompEx::MaterialPtr MaterialCompEx::PropertyColorMat() const
{
    return MaterialExCacheMgr::Ins().GetCachedPropertyColorMaterial(*this);
}

void MaterialCompEx::ApplyPropBlockColorMatProps(PropertyBlock& block) const
{
    block.BaseColor = ColorSet();
    ApplyProperties(block);
}

void MaterialCompEx::ApplyProperties(PropertyBlock& block, std::span<const EProperty> properties) const
{
    ApplyTo(block, *this, properties);
}

void MaterialCompEx::ApplyToClonedMat(const MaterialCompEx& other)
{
    BlockCopyProperties(other._properties);
    if (_clonedMat) {
        ApplyTo(*_clonedMat, *this, AllProperties);
    }
}

bool MaterialCompEx::PropertiesEquals(const MaterialCompEx& other, bool isLeftNonValRegardedAsEqual) const
{
    const auto isEqual = [&](const NullableFloatData& left, const NullableFloatData& right) {
        return left.Equals(right.NullAbleIns(), isLeftNonValRegardedAsEqual, right.IsNonValRegardedAsEqual);
    };
    // One source settles it without a look at the values. Otherwise they are compared pairwise,
    // the left side under the caller's null rule and the right side under its own.
    return _orgMat == other._orgMat || std::ranges::equal(_properties, other._properties, isEqual);
}

const MaterialCompEx::Identity& MaterialCompEx::CurrentIdentity() const
{
    if (!_identity) {
        // Values of 0.5 and null give "0.500_null" at three digits. Rounding merges neighbours:
        // 0.5001 and 0.5004 both print as "0.500" and so share a key. The returned reference holds
        // until a value changes.
        const std::string text =
            Print(GetProperty(EProperty::ESmoothness)) + "_" + Print(GetProperty(EProperty::EMetallic));
        _identity = Identity{text, TextUtils::Md5(text)};
    }
    return *_identity;
}

}  // namespace Velmora::Script::Utils
