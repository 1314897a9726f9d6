// A camera's place and lens at one moment: all that drawing and picking need of it.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Lens.h"

#include <optional>

namespace Velmora {

/// Viewport points run from (0, 0), bottom left, to (1, 1); their z is the distance in front of the eye.
struct View {
    Vec3 Position{0.0f};
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Lens Optics;
    float Aspect = 1.0f;
    Color Background = Color::Clear();
    std::optional<Vec3> SortAxis;

    Vec3 Forward() const { return Rotation * Axis::Forward; }
    Mat4 WorldToView() const;
    Mat4 WorldToClip() const { return Optics.Projection(Aspect) * WorldToView(); }

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    /// Starts on the near plane.
    Ray RayThrough(Vec2 viewportPoint) const;
};

}  // namespace Velmora
