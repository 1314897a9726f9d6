/*
 * Works out a camera's pose and lens from a level's size and the screen's aspect. The constructor
 * fills in the fields and touches no camera; ApplyTo then copies all but VisibleRect to one.
 * Normal levels keep the default pose and differ only in lens, while boss levels also move the
 * camera.
 */
#include "game/controller/CameraFit.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/levels/Puzzle.h"

namespace Velmora {

namespace {

// The ground to be seen around the cells, across and from top to bottom.
constexpr Vec2 BossMargin{12, 20};
constexpr Vec2 TallScreenMargin{8, 12};
constexpr Vec2 SquatScreenMargin{8, 18};
constexpr float SquatAspect = 0.75f;

constexpr int MediumWidth = 10;
constexpr int LargeWidth = 16;
constexpr Vec2 SmallShift{0, 0.05f};
constexpr Vec2 MediumShift{-0.01f, 0.05f};
constexpr Vec2 LargeShift{-0.02f, 0.05f};
constexpr float LargeExtraDegrees = 2;

constexpr float SmallestBossDiagonal = 25.6f;
constexpr float BossDiagonalRange = 11.3f;

/// The camera looks north at a slant, so it sees further that way.
constexpr float ExtraDepth = 50;

}  // namespace

CameraFit::CameraFit(const Puzzle& puzzle, float aspect, float distance)
{
    const bool isBoss = puzzle.Index.IsBoss;
    const int width = std::max(puzzle.Width, CAMERA_MIN_PARK_WIDTH);
    const int height = std::max(puzzle.Height, CAMERA_MIN_PARK_HEIGHT);
    const Vec2 seen = Vec2(width, height) + (isBoss                 ? BossMargin
                                             : aspect < SquatAspect ? TallScreenMargin
                                                                    : SquatScreenMargin);
    // The height of ground that fits both ways. For 10 by 14 cells at aspect 0.5, 18 by 26 must be
    // seen: the width needs 18 / 0.5 = 36, more than 26, so the span is 36.
    const float span = std::max(seen.x / aspect, seen.y);

    FieldOfView = 2 * glm::degrees(std::atan(span / 2 / distance)) + (width >= LargeWidth ? LargeExtraDegrees : 0);
    LensShift = width >= LargeWidth ? LargeShift : width >= MediumWidth ? MediumShift : SmallShift;
    // Twice the span each way, centred on the origin, with the extra depth added at the far end
    // only.
    VisibleRect = {-aspect * span, -span, 2 * aspect * span, 2 * span + ExtraDepth};

    if (isBoss) {
        // Measured on the puzzle's own size, without the minimums: a diagonal of 25.6 gives 0, and
        // 25.6 + 11.3 = 36.9 gives 1.
        const float t = (glm::length(Vec2(puzzle.Width, puzzle.Height)) - SmallestBossDiagonal) / BossDiagonalRange;
        Position = Lerp(CAMERA_BOSS_POSITION_1, CAMERA_BOSS_POSITION_2, t);
        Rotation = Lerp(CAMERA_BOSS_ROTATION_1, CAMERA_BOSS_ROTATION_2, t);
    }
}

void CameraFit::ApplyTo(Camera& camera) const
{
    camera.SetFieldOfView(FieldOfView);
    camera.SetLensShift(LensShift);
    camera.GetNode().SetLocalPosition(Position);
    camera.GetNode().SetLocalEuler(Rotation);
}

}  // namespace Velmora
