// Where the camera stands, and with what lens, so that it shows a whole level.
#pragma once

#include "engine/base/Math.h"

namespace Velmora {

class Camera;
struct Puzzle;

struct CameraFit {
    static constexpr int CAMERA_MIN_PARK_WIDTH = 4;
    static constexpr int CAMERA_MIN_PARK_HEIGHT = 6;

    static constexpr Vec3 CAMERA_NORMAL_POSITION{14, 54, -50};
    static constexpr Vec3 CAMERA_NORMAL_ROTATION{48.15f, -15.55f, 4.02f};
    /// The larger a boss level, the further the camera moves from the first of these poses to the second.
    static constexpr Vec3 CAMERA_BOSS_POSITION_1{5.6f, 54, -40};
    static constexpr Vec3 CAMERA_BOSS_ROTATION_1{57, -7.43f, 0};
    static constexpr Vec3 CAMERA_BOSS_POSITION_2{5.4f, 54, -31.1f};
    static constexpr Vec3 CAMERA_BOSS_ROTATION_2{62.5f, -9.4f, 0};

    /// `distance` is the camera's from the origin before it is moved.
    CameraFit(const Puzzle& puzzle, float aspect, float distance);

    void ApplyTo(Camera& camera) const;

    Vec3 Position = CAMERA_NORMAL_POSITION;
    Vec3 Rotation = CAMERA_NORMAL_ROTATION;
    float FieldOfView = 0;
    Vec2 LensShift{0};
    /// Generously, the ground that it shows.
    Rect VisibleRect;
};

}  // namespace Velmora
