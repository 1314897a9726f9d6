// The box of the world that a shadow map covers, seen from the sun.
#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace Velmora {

struct RenderQueue;
struct View;

class ShadowFrame {
public:
    /// Around all that the view can see of the queue's shadows, with room to spare. While `current` still serves, it is
    /// kept, so that the map stays valid and its edges do not crawl. None when there is no shadow to see.
    static std::optional<ShadowFrame> Fit(const RenderQueue& queue, const View& view,
                                          const std::optional<ShadowFrame>& current);

    Mat4 WorldToClip() const;

    /// To the map's coordinates and depth, each from 0 to 1.
    Mat4 WorldToMap() const;

    /// In units of the world.
    Vec3 Size() const { return _box.Size(); }

    bool operator==(const ShadowFrame& other) const;

private:
    ShadowFrame(Vec3 direction, const Mat4& worldToSun) : _direction(direction), _worldToSun(worldToSun) {}

    std::optional<Bounds> Needed(const RenderQueue& queue, const View& view) const;
    bool Serves(const Bounds& needed) const;

    Vec3 _direction;
    Mat4 _worldToSun;
    Bounds _box;
};

}  // namespace Velmora
