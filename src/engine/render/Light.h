// The sun, which shines along its node's +z, and the light from sky and ground that fills its shadows.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// The defaults are a sunny late morning, in which a face that is turned up shows very nearly its authored colour.
struct Lighting {
    Vec3 Direction{0.50f, -0.78f, 0.376f};  ///< The way the light travels.
    Color Sun{1.0f, 0.82f, 0.46f, 1.0f};
    float Intensity = 0.4f;
    Color Sky{0.68f, 0.73f, 0.85f, 1.0f};
    Color Ground{0.74f, 0.68f, 0.66f, 1.0f};
    float ShadowStrength = 1.0f;  ///< 0 switches shadows off.

    bool operator==(const Lighting&) const = default;
};

/// A scene has one; of several, the last in the hierarchy shines. Without any, the default `Lighting` does.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    Lighting GetLighting() const;

private:
    Color _color = Lighting{}.Sun;
    float _intensity = Lighting{}.Intensity;
    Color _sky = Lighting{}.Sky;
    Color _ground = Lighting{}.Ground;
    float _shadowStrength = Lighting{}.ShadowStrength;
};

}  // namespace Velmora
