// Photographs node trees: frames them, lights them, and gives the picture with a transparent background.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/frame/Renderer.h"
#include "engine/scene/Node.h"
#include "platform/window/GlContext.h"

#include <optional>

namespace Velmora::Content {

struct ShotPlan {
    /// The camera's turn. At 0 it looks north; a positive pitch looks down.
    float Yaw = -35.0f;
    float Pitch = 30.0f;
    /// 0 for an orthographic camera.
    float FieldOfView = 0.0f;

    /// The subject is fitted into this many pixels, unless `PixelsPerUnit` fixes its scale and so the picture's size.
    glm::ivec2 Size{256, 256};
    std::optional<float> PixelsPerUnit;
    /// What to frame, in place of all that is seen.
    std::optional<Bounds> Frame;
    int Margin = 2;
    /// Cuts away what is transparent, down to the margin.
    bool Crop = false;

    /// The colour of the shadow on the ground below the subject.
    Color Shadow = Color::FromRgb(0x1e2a5a).WithAlpha(0.28f);
    /// How long particles run first.
    float Seconds = 0.0f;
};

struct Photograph {
    Platform::Bitmap Picture;
    /// Where the subject's origin shows, from (0, 0), bottom left, to (1, 1).
    Vec2 Origin;
};

/// Holds a GL context, so it stays on the thread that made it.
class Studio {
public:
    Studio();

    /// The subject may be a template's. Without a light of its own, the sun stands behind the camera's left shoulder.
    /// Throws `std::runtime_error` when there is nothing to see, or too much.
    Photograph Take(Node& subject, const ShotPlan& plan);

private:
    Platform::GlContext _context;
    Renderer _renderer;
};

}  // namespace Velmora::Content
