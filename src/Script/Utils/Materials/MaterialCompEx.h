// A snapshot of a material's name, colour, smoothness and metallic value, to be laid over a renderer's slot.
#pragma once

#include "Script/Utils/Values/NullableData.h"
#include "engine/render/Material.h"

#include <array>
#include <span>

namespace Velmora::Script::Utils {

/// 32 hexadecimal digits; empty when it is not valid.
using Hash128 = std::string;

class MaterialCompEx {
public:
    enum class EProperty { ESmoothness, EMetallic };

    static constexpr std::array AllProperties{EProperty::ESmoothness, EProperty::EMetallic};

    using MaterialPtr = std::shared_ptr<Material>;
    using Properties = std::array<NullableFloatData, AllProperties.size()>;

    /// Takes the name and colour only.
    explicit MaterialCompEx(MaterialPtr material);

    /// Makes the material the source and takes its two values; the name and colours stay.
    void LoadMaterialProps(MaterialPtr material, bool isNonValRegardedAsEqual, bool isCheckPropertyExist);
    /// Takes the two values from the source.
    void LoadPropBlockColorMatProps(bool isNonValRegardedAsEqual = false, bool isCheckPropertyExist = false);
    void LoadMaterialProp(EProperty property, bool isNonValRegardedAsEqual = false, bool isCheckPropertyExist = false);
    const NullableFloatData& GetProperty(EProperty property) const
    {
        return _properties.at(static_cast<int>(property));
    }
    void BlockCopyProperties(const Properties& properties);
    void ResetPropData();

    const MaterialPtr& OrgMat() const { return _orgMat; }
    const std::string& OrgName() const { return _orgName; }
    Color OrgColor() const { return _orgColor; }
    void SetOrgMat(MaterialPtr material, bool isReset);
    /// The snapshot keeps what it has taken.
    void ClearOrgMat() { SetOrgMat(nullptr, false); }

    /// The colour to apply.
    Color ColorSet() const { return _colorSet.value_or(_orgColor); }
    void SetColorSet(std::optional<Color> color) { _colorSet = color; }

    const MaterialPtr& ClonedMat() const { return _clonedMat; }
    const MaterialPtr& Mat() const { return _clonedMat ? _clonedMat : _orgMat; }
    void SetClonedMat(MaterialPtr material, bool isResetWhenSet = false);
    void CloneOrgMat() { SetClonedMat(_orgMat->Clone()); }
    void ResetClonedMat() { _clonedMat.reset(); }

    /// Lets go of both materials and both values.
    void Reset();
    /// With a copy of the source of its own. It needs a source.
    std::shared_ptr<MaterialCompEx> Clone() const;

    /// -1 for no rounding.
    int PreciseDigits() const { return _properties.front().PreciseDigits; }
    /// The identity keeps its form until a value changes.
    void SetPreciseDigits(int digits);

    /// The identity, such as "0.500_0.000". The colour is no part of it.
    const std::string& ToString() const { return CurrentIdentity().Text; }
    const Hash128& HashId() const { return CurrentIdentity().Hash; }
    const Hash128& PropertyColorId() const { return PropertyColorIdPreSet.empty() ? HashId() : PropertyColorIdPreSet; }
    /// The shared material with this identity.
    MaterialPtr PropertyColorMat() const;

    /// The colour and both values.
    void ApplyPropBlockColorMatProps(PropertyBlock& block) const;
    void ApplyProperties(PropertyBlock& block, std::span<const EProperty> properties = AllProperties) const;
    /// Takes the other's values, and sets them on the cloned material.
    void ApplyToClonedMat(const MaterialCompEx& other);

    /// Snapshots of one source are always equal.
    bool PropertiesEquals(const MaterialCompEx& other, bool isLeftNonValRegardedAsEqual = false) const;

    Hash128 PropertyColorIdPreSet;

private:
    struct Identity {
        std::string Text;
        Hash128 Hash;
    };

    const Identity& CurrentIdentity() const;

    MaterialPtr _orgMat;
    MaterialPtr _clonedMat;
    std::string _orgName;
    Color _orgColor;
    std::optional<Color> _colorSet;
    Properties _properties = {NullableFloatData(), NullableFloatData()};
    mutable std::optional<Identity> _identity;
};

}  // namespace Velmora::Script::Utils
