// How a surface looks. Renderers share materials; `MeshRenderer` also hands out private copies and per-slot overrides.
#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "platform/base/EnumNames.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Velmora {

class Sprite;
template <class T>
class TypeBuilder;

enum class BlendMode { Opaque, Alpha, Additive };
VELMORA_ENUM(BlendMode, Opaque, Alpha, Additive);

/// The values of a material that can be reached by name.
enum class PropertyId { None, Color, EmissionColor, Glossiness, Metallic };
VELMORA_ENUM(PropertyId, None, Color, EmissionColor, Glossiness, Metallic);

/// From "_Color", "_EmissionColor", "_Glossiness" or "_Metallic"; `None` for any other name.
PropertyId PropertyToId(std::string_view name);

/// Values that replace a material's own on one slot of one renderer. They cost no draw call.
struct PropertyBlock {
    std::optional<Color> BaseColor;
    std::optional<Color> Emission;
    std::optional<float> Gloss;
    std::optional<float> Metallic;

    void SetColor(PropertyId id, const Color& value);
    void SetFloat(PropertyId id, float value);
    bool IsEmpty() const { return !BaseColor && !Emission && !Gloss && !Metallic; }
};

class Material final : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// A copy that belongs to the caller, with the same name.
    std::shared_ptr<Material> Clone() const;

    bool HasProperty(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    float GetFloat(PropertyId id) const;
    void SetColor(PropertyId id, const Color& value);
    void SetFloat(PropertyId id, float value);

    Color BaseColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color Emission{0.0f, 0.0f, 0.0f, 1.0f};
    float Gloss = 0.0f;     ///< 0 is chalk, 1 is lacquer with a highlight and a rim.
    float Metallic = 0.0f;  ///< Tints the highlight and mirrors the sky.
    bool Lit = true;
    bool DoubleSided = false;
    bool ShadowCatcher = false;  ///< Shows nothing but the shadows that fall on it, in its colour.
    BlendMode Blend = BlendMode::Opaque;
    std::shared_ptr<Sprite> MainTexture;  ///< Repeats.
    Vec2 Tiling{1.0f, 1.0f};
    Vec2 Offset{0.0f, 0.0f};
};

}  // namespace Velmora
