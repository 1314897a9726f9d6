// The sources of the shaders. Colours are authored, lit and stored in sRGB, and leave a shader premultiplied.
#pragma once

#include <string_view>

namespace Velmora::Gl::Shaders {

// All light is worked out per vertex, as two colours: what is left in shadow, and what the sun adds. A pixel then costs
// little more than its shadow lookup, which is what a software rasteriser needs.
inline constexpr std::string_view MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;  // And the shadow lift.
layout(location = 9) in vec4 aFinish;  // Gloss, metallic, lit, covering.

uniform mat4 uViewProjection;
uniform mat4 uWorldToShadow;
uniform float uShadowLift;
uniform vec4 uEye;  // A point, or with w = 0 the direction towards an orthographic camera.
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uShadowStrength;

out vec4 vShade;
out vec3 vSun;
out vec3 vShadow;
#ifdef TEXTURED
uniform vec4 uTiling;
out vec2 vUv;
#endif

void main()
{
    vec4 local = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local));
    gl_Position = uViewProjection * vec4(world, 1.0);

    // Dividing by the squared scale keeps normals upright on a stretched object.
    vec3 normal = aNormal / max(aRow0.xyz * aRow0.xyz + aRow1.xyz * aRow1.xyz + aRow2.xyz * aRow2.xyz, 1e-12);
    normal = normalize(vec3(dot(aRow0.xyz, normal), dot(aRow1.xyz, normal), dot(aRow2.xyz, normal)));
    vec3 toEye = normalize(uEye.xyz - world * uEye.w);
    vec4 albedo = aColor * aTint;
    float gloss = aFinish.x;
    float metallic = aFinish.y;

    float facing = max(dot(normal, uToSun), 0.0);
    facing *= 1.6 - 0.6 * facing;  // Lifts the walls that the sun only grazes.
    float highlight = pow(max(dot(normal, normalize(uToSun + toEye)), 0.0), 22.0);
    highlight *= gloss * min(facing * 2.0, 1.0);
    vec3 sun = uSun * albedo.rgb * facing + 0.5 * highlight * mix(vec3(1.0, 0.98, 0.9), albedo.rgb * 1.5, metallic);

    float rim = 1.0 - max(dot(normal, toEye), 0.0);
    float skyward = normal.y * 0.5 + 0.5;
    vec3 shade = albedo.rgb * mix(uGround, uSky, skyward) * (1.0 + metallic * 0.3 * reflect(-toEye, normal).y);
    shade += uSky * (rim * rim * rim * gloss * skyward * 0.5);

    shade = mix(albedo.rgb, shade + sun * (1.0 - uShadowStrength), aFinish.z) + aEmission.rgb;
    vShade = vec4(shade, aFinish.w) * albedo.a;
    vSun = sun * (uShadowStrength * aFinish.z * albedo.a);

    // Looking a little above the surface keeps it from shadowing itself.
    vShadow = (uWorldToShadow * vec4(world + normal * (uShadowLift * aEmission.w), 1.0)).xyz;
#ifdef TEXTURED
    vec2 uv = aUv * uTiling.xy + uTiling.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);
#endif
}
)";

// Sunlight gives 1 in full sun and 0 in full shadow. The offsets move only x and y, so each tap
// compares the same depth. SHADOW_TAPS must be at least 1, as the sum is divided by it. On the
// spiral, the square root spreads the taps evenly over the disc: of 16, the first lies at 0.18 of
// the spread and the last at 0.98. A shadow catcher fades to nothing in the sun. Elsewhere the sun
// is added with alpha 0, so it brightens a pixel without making it more opaque.
inline constexpr std::string_view MeshFragment = R"(
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowSpread;
in vec4 vShade;
in vec3 vSun;
in vec3 vShadow;
#ifdef TEXTURED
uniform sampler2D uPicture;
in vec2 vUv;
#endif
out vec4 oColor;

// Each lookup is itself a blend of four comparisons. Four lie in a square; more follow a spiral over a disc.
float Sunlight()
{
    float sum = 0.0;
#if SHADOW_TAPS == 4
    for (int i = 0; i < 4; ++i) {
        sum += texture(uShadowMap, vShadow + uShadowSpread * vec3(i % 2 * 2 - 1, i / 2 * 2 - 1, 0));
    }
#else
    for (int i = 0; i < SHADOW_TAPS; ++i) {
        float angle = 2.39996 * float(i);
        float radius = uShadowSpread * sqrt((float(i) + 0.5) / float(SHADOW_TAPS));
        sum += texture(uShadowMap, vShadow + radius * vec3(cos(angle), sin(angle), 0.0));
    }
#endif
    return sum / float(SHADOW_TAPS);
}

void main()
{
#ifdef SHADOW_CATCHER
    oColor = vShade * (1.0 - Sunlight());
#elif defined(UNLIT)
    oColor = vShade;
#else
    oColor = vShade + vec4(vSun * Sunlight(), 0.0);
#endif
#ifdef TEXTURED
    oColor *= texture(uPicture, vUv);
#endif
}
)";

// Reads the same locations as MeshVertex, so the vertex arrays that Device builds serve both.
// Raising z to -1 flattens a vertex at -1.4 onto the near plane, where it would otherwise be
// clipped and lose its shadow. Comparing z with -1 directly is right only while w is 1, so the
// projection has to be orthographic.
inline constexpr std::string_view CasterVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
uniform mat4 uViewProjection;

void main()
{
    vec4 local = vec4(aPosition, 1.0);
    gl_Position = uViewProjection * vec4(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local), 1.0);
    gl_Position.z = max(gl_Position.z, -1.0);  // What flies above the map still casts.
}
)";

// Depth is written without any help from it, but GLES does not link a program that has no fragment
// shader.
inline constexpr std::string_view CasterFragment = "void main() {}";

// The locations match the layout that the constructor of Device sets up for draw lists; location 1
// is the picture coordinate here, not a normal as in MeshVertex. The place is passed on before
// projection, so a hole is measured in the units of the list.
inline constexpr std::string_view FlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vTint;
#ifdef HOLE
out vec2 vPlace;
#endif

void main()
{
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vTint = aTint;
#ifdef HOLE
    vPlace = aPosition.xy;
#endif
}
)";

// The hole is a rounded box, and outside is the signed distance to its edge. With half size (50,
// 20) and radius 10, a point 55 to the right of the centre has corner (15, -10) and lies 15 - 10 =
// 5 outside, while one at 45 gets -5 and vanishes. Dividing by the units per pixel makes the edge
// one pixel soft; the width is taken along x alone, so both axes need the same scale. No pass sets
// uPicture, which therefore stays at 0, the value of Device::PictureUnit.
inline constexpr std::string_view FlatFragment = R"(
uniform sampler2D uPicture;
in vec2 vUv;
in vec4 vTint;
#ifdef HOLE
uniform vec4 uHole;  // Centre and half size.
uniform float uHoleRadius;
in vec2 vPlace;
#endif
out vec4 oColor;

void main()
{
    oColor = vTint;
#ifdef TEXTURED
    oColor *= texture(uPicture, vUv, -0.45);  // The bias picks a level that is never magnified, so it stays crisp.
#endif
#ifdef HOLE
    vec2 corner = abs(vPlace - uHole.xy) - uHole.zw + uHoleRadius;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - uHoleRadius;
    oColor *= clamp(outside / max(fwidth(vPlace.x), 1e-6) + 0.5, 0.0, 1.0);
#endif
}
)";

}  // namespace Velmora::Gl::Shaders
