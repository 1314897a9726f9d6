#include "engine/render/frame/ShadowFrame.h"

#include "engine/render/frame/RenderQueue.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Velmora {
namespace {

/// Added on every side, as a share of the size.
constexpr float Margin = 0.06f;
/// A frame that is this much wider or higher than needed wastes too much of the map.
constexpr float LargestWaste = 1.6f;

/// Shadows end at this distance from an eye on the ground, and further off from one that is high up.
constexpr float Reach = 22.0f;
constexpr float ReachPerHeight = 3.0f;

void Include(std::optional<Bounds>& bounds, const Bounds& more)
{
    bounds = bounds.value_or(more);
    bounds->Encapsulate(more);
}

/// Around the part of the view that lies between the lowest and the highest mesh.
Bounds SeenSpace(const View& view, const Bounds& meshes, const Mat4& worldToSun)
{
    const float reach = Reach + ReachPerHeight * std::abs(view.Position.y - meshes.Min.y);
    std::optional<Bounds> seen;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Ray ray = view.RayThrough(corner);
        const auto downTo = [&](float height, float otherwise) {
            const float distance = ray.Direction.y < 0.0f ? (height - ray.Origin.y) / ray.Direction.y : otherwise;
            return ray.At(std::clamp(distance, 0.0f, reach));
        };
        const Vec3 end = downTo(meshes.Min.y, reach);
        for (const Vec3& point : {downTo(meshes.Max.y, 0.0f), Vec3(end.x, std::min(end.y, meshes.Max.y), end.z),
                                  Vec3(end.x, meshes.Min.y, end.z)}) {
            const Vec3 fromSun = worldToSun * Vec4(point, 1.0f);
            Include(seen, {fromSun, fromSun});
        }
    }
    return *seen;
}

}  // namespace

std::optional<ShadowFrame> ShadowFrame::Fit(const RenderQueue& queue, const View& view,
                                            const std::optional<ShadowFrame>& current)
{
    if (!queue.MeshBounds || queue.Sunlight.ShadowStrength <= 0.0f) {
        return std::nullopt;
    }
    const Vec3 direction = queue.Sunlight.Direction;
    if (current && current->_direction == direction) {
        if (const auto needed = current->Needed(queue, view); needed && current->Serves(*needed)) {
            return current;
        }
    }

    // With its top towards the top of the screen, the map fits the view most closely.
    const Vec3 ahead = Normalized((view.Forward() + view.Rotation * Axis::Up) * Vec3(1.0f, 0.0f, 1.0f));
    const bool isUsable = glm::length(glm::cross(direction, ahead)) > 0.01f;
    ShadowFrame frame(direction, glm::mat4_cast(glm::conjugate(LookRotation(direction, isUsable ? ahead : Axis::Up))));
    const std::optional<Bounds> needed = frame.Needed(queue, view);
    if (!needed) {
        return std::nullopt;
    }
    const Vec3 margin = needed->Size() * Margin;
    frame._box = {needed->Min - margin, needed->Max + margin};
    return frame;
}

Mat4 ShadowFrame::WorldToClip() const
{
    return glm::orthoLH_NO(_box.Min.x, _box.Max.x, _box.Min.y, _box.Max.y, _box.Min.z, _box.Max.z) * _worldToSun;
}

Mat4 ShadowFrame::WorldToMap() const
{
    return ComposeMatrix(Vec3(0.5f), Quat(1.0f, 0.0f, 0.0f, 0.0f), Vec3(0.5f)) * WorldToClip();
}

bool ShadowFrame::operator==(const ShadowFrame& other) const
{
    return _worldToSun == other._worldToSun && _box.Min == other._box.Min && _box.Max == other._box.Max;
}

// Where casters and the view overlap. A surface behind the frame compares as if it were on its back, so the ground
// needs no room in it.
std::optional<Bounds> ShadowFrame::Needed(const RenderQueue& queue, const View& view) const
{
    const Bounds seen = SeenSpace(view, *queue.MeshBounds, _worldToSun);
    std::optional<Bounds> needed;
    for (const ShadowCaster& caster : queue.Casters) {
        const Bounds box = caster.Model->LocalBounds().Transformed(_worldToSun * caster.ToWorld);
        const Bounds shared{Vec3(glm::max(Vec2(box.Min), Vec2(seen.Min)), box.Min.z), glm::min(box.Max, seen.Max)};
        if (glm::all(glm::lessThan(shared.Min, shared.Max))) {
            Include(needed, shared);
        }
    }
    return needed;
}

bool ShadowFrame::Serves(const Bounds& needed) const
{
    return glm::all(glm::lessThanEqual(_box.Min, needed.Min)) && glm::all(glm::lessThanEqual(needed.Max, _box.Max)) &&
           glm::all(glm::lessThanEqual(Vec2(_box.Size()), Vec2(needed.Size()) * LargestWaste));
}

}  // namespace Velmora
