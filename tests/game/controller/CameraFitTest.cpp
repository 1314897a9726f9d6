/*
 * Checks the camera that is fitted to a lot, first by its numbers and then by what it shows. The
 * number test builds a CameraFit from a size, an aspect and a distance. The view test loads one
 * level per kind for its camera and interface, then fits that camera to the other lot sizes
 * without loading them, and projects points of the lot onto the screen.
 */
#include "game/controller/CameraFit.h"

#include "core/ui/UiUtils.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "remote/BuiltInLevels.h"
#include "support/LevelTest.h"

#include <set>

namespace Velmora {
namespace {

TEST(CameraFit, FollowsTheLevelsSizeAndTheScreensShape)
{
    constexpr float Distance = 75;
    for (const auto& [width, height, aspect, span, shift, extraDegrees] :
         {std::tuple{3, 3, 0.5f, 24.0f, 0.0f, 0}, {10, 14, 0.75f, 32.0f, -0.01f, 0}, {16, 6, 0.5f, 48.0f, -0.02f, 2}}) {
        const CameraFit fit({.Width = width, .Height = height}, aspect, Distance);
        // Turns the field of view back into the height seen at that distance, which is easier to
        // state than an angle. A span of 24 at 75 is 2 * atan(12 / 75), about 18.2 degrees. The
        // last case adds 2 degrees on top of its span, so they are taken off first.
        EXPECT_NEAR(2 * Distance * std::tan(glm::radians(fit.FieldOfView - extraDegrees) / 2), span, 1e-3);
        EXPECT_EQ(fit.LensShift, Vec2(shift, 0.05f));
    }
    const CameraFit boss({.Index = {.IsBoss = true}, .Width = 20, .Height = 30}, 0.5f, Distance);
    // A boss lot also moves the camera: -40 + 8.9 * 0.925 gives a z of about -31.77.
    EXPECT_NEAR(boss.Position.z, Lerp(-40.0f, -31.1f, 0.925f), 0.01);
}

class LevelView : public LevelTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// Its cells, up to the cars' roofs.
    static void ExpectLotInPlainView(const Puzzle& puzzle, const std::vector<Rect>& hud)
    {
        constexpr float Roof = 2;
        // The area below the safe bottom counts as covered, so a point there fails just like one
        // off the screen.
        const Rect screen = Rect::FromCorners({0, UiUtils::GetSafeBottom()}, Screen::Size());
        Camera& camera = *Camera::Main();
        CameraFit(puzzle, Screen::Aspect(), glm::length(CameraFit::CAMERA_NORMAL_POSITION)).ApplyTo(camera);

        const Vec3 origin = Metrics(puzzle).LeftBottom;
        for (int x = 0; x <= puzzle.Width; ++x) {
            // The near edge is tested on the ground and at roof height, the far edge at roof
            // height. With x running up to and including Width, both side borders are covered too.
            for (const Vec3& corner : {Vec3(x, 0, 0), Vec3(x, Roof, 0), Vec3(x, Roof, puzzle.Height)}) {
                const Vec2 point = camera.WorldToScreenPoint(origin + corner);
                ASSERT_TRUE(screen.Contains(point) &&
                            std::ranges::none_of(hud, [&](const Rect& each) { return each.Contains(point); }))
                    << puzzle.Width << 'x' << puzzle.Height << " at " << point.x << ", " << point.y;
            }
        }
    }
};

TEST_P(LevelView, ShowsEveryBuiltInLotClearOfTheHudAndTheBanner)
{
    Screen::Get().SetSize(GetParam());
    for (const bool isBoss : {false, true}) {
        const std::vector<Puzzle>& levels = isBoss ? BuiltInLevels().Bosses : BuiltInLevels().Classics;
        Load(levels.back(), {isBoss, 1000, 1000});
        RunFrames(2);
        std::vector<Rect> hud;
        for (const char* part : {"Hud", "CoinHud", "GemHud"}) {
            for (const Graphic* graphic : Level().GameCanvas().Require(part).GetAllInChildren<Graphic>()) {
                if (graphic->IsActiveAndEnabled()) {
                    hud.push_back(Interface::ScreenRect(graphic->GetNode()));
                }
            }
        }

        // Levels of equal size get the same view here, so each size is checked once instead of
        // once per level.
        std::set<std::pair<int, int>> sizes;
        for (const Puzzle& level : levels) {
            sizes.emplace(level.Width, level.Height);
        }
        for (const auto& [width, height] : sizes) {
            ExpectLotInPlainView({.Index = {.IsBoss = isBoss}, .Width = width, .Height = height}, hud);
        }
    }
}

// Width over height runs from 0.75 down to 0.45. The size becomes part of the test's name, as in
// 720x1600.
INSTANTIATE_TEST_SUITE_P(Screens, LevelView,
                         testing::Values(glm::ivec2(750, 1000), glm::ivec2(750, 1334), glm::ivec2(720, 1600)),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

}  // namespace
}  // namespace Velmora
