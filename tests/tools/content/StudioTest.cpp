/*
 * Photographs a cube with Studio and checks the picture in two ways: made into a sprite, whose
 * outline must lie where the model stands, and pixel by pixel, where subject and shadow must keep
 * off the border.
 */
#include "content/shot/Studio.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/Props.h"
#include "support/EngineTest.h"

namespace Velmora::Content {
namespace {

using namespace Props;
using StudioTest = EngineTest;

TEST_F(StudioTest, AFixedScaleGivesASpriteThatStandsWhereTheModelDoes)
{
    auto& cube = Place(Cube(), {});
    cube.GetNode().SetLocalScale({2, 3, 2});
    // Seen straight from the front, the cube covers -1 to 1 across and 0 to 3 upwards. The
    // returned origin becomes the pivot, which cancels the shift that cropping and margin cause.
    const auto [picture, origin] =
        Studio().Take(cube.GetNode(),
                      {.Yaw = 0, .Pitch = 0, .PixelsPerUnit = 20, .Margin = 6, .Crop = true, .Shadow = Color::Clear()});
    const auto sprite = Sprite::Read(
        Sprite::Compile(picture.Width, picture.Height, picture.Pixels, {.PixelsPerUnit = 20, .Pivot = origin}),
        AssetStore::Get());

    Bounds outline;
    for (const Vec2& point : sprite->Outline()) {
        outline.Encapsulate(Vec3(point, 0));
    }
    // At 20 pixels per unit the tolerance is 1.6 pixels.
    EXPECT_LT(glm::distance(outline.Min, Vec3(-1, 0, 0)), 0.08f);
    EXPECT_LT(glm::distance(outline.Max, Vec3(1, 3, 0)), 0.08f);
}

TEST_F(StudioTest, FitsTheSubjectAndItsShadowInsideTheMargin)
{
    const Platform::Bitmap picture =
        Studio().Take(Place(Cube(), {7, 0, 3}).GetNode(), {.FieldOfView = 25, .Size = {90, 60}}).Picture;
    ASSERT_EQ(glm::ivec2(picture.Width, picture.Height), glm::ivec2(90, 60));

    std::map<int, int> countByAlpha;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const int alpha = picture.At(x, y)[3];
            ++countByAlpha[alpha];
            // The remainder is 0 in the first and last column or row, so a pixel there has to be
            // fully transparent.
            EXPECT_TRUE(alpha == 0 || (x % (picture.Width - 1) > 0 && y % (picture.Height - 1) > 0)) << x << ", " << y;
        }
    }
    EXPECT_GT(countByAlpha[255], 1200);
    // The default shadow has an alpha of its own, which lets its pixels be counted apart from the
    // solid cube.
    EXPECT_GT(countByAlpha[RoundToInt(ShotPlan{}.Shadow.A * 255)], 20);
}

}  // namespace
}  // namespace Velmora::Content
