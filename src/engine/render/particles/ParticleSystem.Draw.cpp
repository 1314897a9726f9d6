/*
 * Turns the living particles into textured quads, going through them once for each sprite. A
 * particle's age as a share of its lifetime picks its color, alpha and size from the authored
 * lists, and Axes gives the directions along which its quad is spread. Drawing changes nothing in
 * the simulation: sway and tumble are worked out from age and phase, while position and rotation
 * are taken as the last step left them.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/frame/DrawList.h"
#include "engine/scene/Node.h"

#include <array>

namespace Velmora {
namespace {

// Expects life from 0 to 1. With three keys and a life of 0.75 the place is 1.5, halfway between
// the second and the third. At a life of 1 the index is already the last, so the following one is
// held there.
template <class T>
T OverLife(const std::vector<T>& keys, float life, T fallback)
{
    if (keys.empty()) {
        return fallback;
    }
    const float place = life * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - std::floor(place));
}

const Sprite& SoftDot()
{
    static const Sprite dot = [] {
        constexpr int Side = 64;
        constexpr float SolidShare = 0.3f;
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < Side * Side; ++i) {
            // Half a pixel is added to measure from pixel centers. Alpha is full up to 0.3 of the
            // radius and reaches 0 at the rim, so the corners stay clear.
            const float fromCenter = glm::length((Vec2(i % Side, i / Side) + 0.5f) / (Side * 0.5f) - 1.0f);
            const float alpha = 1.0f - glm::smoothstep(SolidShare, 1.0f, fromCenter);
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f)});
        }
        return Sprite(Texture::FromPixels(Side, Side, pixels));
    }();
    return dot;
}

}  // namespace

// Without sprites there is still one pass, for picture 0.
void ParticleSystem::Draw(DrawList& list, const DrawView& view) const
{
    // Sprite by sprite, so that each costs one call.
    for (int picture = 0; picture < std::max<int>(std::ssize(Sprites), 1); ++picture) {
        DrawSprite(list, view, picture);
    }
}

void ParticleSystem::DrawSprite(DrawList& list, const DrawView& view, int picture) const
{
    // An empty entry in the list is drawn as the dot, too.
    const Sprite& sprite = !Sprites.empty() && Sprites[picture] ? *Sprites[picture] : SoftDot();
    // A sprite of 64 by 32 with a stretch of 2 gives 1, a square.
    const float heightPerWidth = Stretch * sprite.Size().y / sprite.Size().x;
    const Mat4 toWorld = WorldSpace ? Mat4(1.0f) : GetNode().WorldMatrix();
    const float scale = NodeScale();
    const Vec3 nearer = glm::cross(view.Up, view.Right) * (Nearer * scale);

    for (const Particle& particle : _particles) {
        if (particle.Picture != picture) {
            continue;
        }
        const float life = Clamp01(particle.Age / particle.Lifetime);
        Color color = particle.Tint * OverLife(ColorOverLife, life, Color::White());
        color.A *= OverLife(AlphaOverLife, life, 1.0f) * view.Opacity;
        const PackedColor tint = Additive ? PackedColor::Additive(color) : PackedColor::Blended(color);

        // Taking off the sine of the phase makes the drift 0 at birth, so a particle starts where
        // it was launched. At a rate of 0.5 one swing takes two seconds.
        const float drift =
            Sway * (std::sin(particle.Phase + 2.0f * Pi * SwayRate * particle.Age) - std::sin(particle.Phase));
        const Vec3 center = Vec3(toWorld * Vec4(particle.Position, 1.0f)) + view.Right * (drift * scale) + nearer;
        const float halfWidth = 0.5f * particle.Size * OverLife(SizeOverLife, life, 1.0f) * scale;
        // A negative cosine mirrors the sprite, which shows its back. Without tumble the cosine is
        // skipped, or the random phase would leave each particle narrowed for good.
        const float turnedOver =
            particle.Tumble == 0.0f ? 1.0f : std::cos(particle.Phase + particle.Tumble * particle.Age);
        auto [right, up] = Axes(particle, view, toWorld);
        right *= halfWidth * turnedOver;
        up *= halfWidth * heightPerWidth;

        const std::array<DrawVertex, 4> corners{{
            {center - right + up, {0.0f, 0.0f}, tint},
            {center + right + up, {1.0f, 0.0f}, tint},
            {center + right - up, {1.0f, 1.0f}, tint},
            {center - right - up, {0.0f, 1.0f}, tint},
        }};
        list.AddQuads(sprite.GetTexture(), corners);
    }
}

// The directions of a particle's right and top edges, in the world.
std::pair<Vec3, Vec3> ParticleSystem::Axes(const Particle& particle, const DrawView& view, const Mat4& toWorld) const
{
    const bool isOnGround = Facing == ParticleFacing::Ground;
    const Vec3 right = isOnGround ? Axis::Right : view.Right;
    const Vec3 up = isOnGround ? Axis::Forward : view.Up;

    float angle = particle.Rotation;
    if (Facing == ParticleFacing::Velocity) {
        const Vec3 velocity = toWorld * Vec4(particle.Velocity, 0.0f);
        // The angle runs from up towards the left, to match the turn below. Flight along right
        // gives -90 degrees, for which the returned top is right itself.
        angle += std::atan2(-glm::dot(velocity, right), glm::dot(velocity, up));
    }
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {right * cos + up * sin, up * cos - right * sin};
}

}  // namespace Velmora
