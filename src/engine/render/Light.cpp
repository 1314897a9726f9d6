/*
 * Gathers a light's authored fields and its node's direction into one `Lighting`.
 */
#include "engine/render/Light.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(Light);

void Light::Describe(TypeBuilder<Light>& type)
{
    type.Field("Color", &Light::_color)
        .Field("Intensity", &Light::_intensity)
        .Field("Sky", &Light::_sky)
        .Field("Ground", &Light::_ground)
        .Field("ShadowStrength", &Light::_shadowStrength);
}

Lighting Light::GetLighting() const
{
    // The order must follow the members of `Lighting`: swapped colours would still compile.
    return {GetNode().Forward(), _color, _intensity, _sky, _ground, _shadowStrength};
}

}  // namespace Velmora
