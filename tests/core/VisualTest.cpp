/*
 * Checks the visual helpers by their numbers: field of view against screen shape, a curved flight,
 * sprite timing, conversion between world and interface, and the camera tuning panel. Frames are
 * stepped with fixed times, so positions and sprites can be worked out beforehand. The tuning test
 * builds its own small prefab, whose few nodes each fill several roles of the panel.
 */
#include "core/scenes/Utils.h"
#include "core/visual/CameraFOVAdapter.h"
#include "core/visual/GameCanvas.h"
#include "core/visual/LineBezier.h"
#include "core/visual/UISpriteAnim.h"
#include "engine/assets/Assets.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "support/Authored.h"
#include "support/InterfaceTest.h"

namespace Velmora {
namespace {

using VisualTest = InterfaceTest;

TEST_F(VisualTest, OnlyATallerScreenWidensTheViewAndItFollowsTheScreen)
{
    // The angle itself grows with the height-to-width ratio beyond that of 750x1334: 1080x2340
    // gives 40 * (2340/1080) / (1334/750), about 48.73. The wider 1536x2048 stays at 40.
    constexpr std::pair<glm::ivec2, double> Screens[]{
        {{750, 1334}, 40.0}, {{1536, 2048}, 40.0}, {{1080, 2340}, 48.73}, {{750, 1750}, 52.47}};
    for (const auto& [size, degrees] : Screens) {
        Screen::Get().SetSize(size);
        Camera& camera = Node::Create("Camera").Add<Camera>();
        camera.SetFieldOfView(40);
        camera.GetNode().Add<CameraFOVAdapter>();
        EXPECT_NEAR(camera.FieldOfView(), degrees, 0.01);

        // Going through all sizes again, from each starting size, shows that the angle is worked
        // out from the first 40 degrees and does not build up from one change to the next.
        for (const auto& [later, laterDegrees] : Screens) {
            Screen::Get().SetSize(later);
            EXPECT_NEAR(camera.FieldOfView(), laterDegrees, 0.01);
        }
        camera.GetNode().DestroyNow();
    }
}

TEST_F(VisualTest, AFlightCurvesFromWhereTheNodeIsAndArrivesOnce)
{
    Node& node = Node::Create("Spark");
    int arrivals = 0;
    node.Add<LineBezier>().PlayBezier({0, 100, 0}, {100, 0, 0}, [&] { ++arrivals; });
    RunFrame(0.1);
    RunFrame(0.1);
    // The curve starts anew from the node's current place in each frame. At t = 0.1 the height is
    // 2 * 0.9 * 0.1 * 100 = 18; at t = 0.2 that 18 is weighted by 0.8 squared and the control
    // point adds 2 * 0.8 * 0.2 * 100 = 32.
    EXPECT_NEAR(node.Position().y, 18 * 0.64 + 32, 0.01);

    RunFor(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(node.Position().x, 100, 4);  // The last frame may carry it a little past the end.
}

TEST_F(VisualTest, SpritesRestOnTheLastBeforeTheyLoop)
{
    const std::vector sprites{Assets::Load<Sprite>("Splash/Image/Cloud.svg"),
                              Assets::Load<Sprite>("Splash/Image/Sky.svg")};
    Image& image = Place<Image>({0, 0, 10, 10});
    UISpriteAnim& anim = image.GetNode().Add<UISpriteAnim>();
    const auto watch = [&] {
        std::string initials;
        for (int i = 0; i < 8; ++i) {
            RunFrame(0.06);
            initials += image.GetSprite()->Name().front();
        }
        return initials;
    };

    anim.InitSprites(sprites, true, true, 0.05f, 0.15f);
    // C is the cloud and S the sky. The last sprite's 0.05 s and the rest of 0.15 s make 0.20 s,
    // more than three frames of 0.06 s, so S shows for four frames before C returns. Without
    // looping it stays.
    EXPECT_EQ(watch(), "CSSSSCSS");
    anim.ResetAnim();
    anim.InitSprites(sprites, true, false, 0.05f, 0);
    EXPECT_EQ(watch(), "CSSSSSSS");
}

TEST_F(VisualTest, APointKeepsItsPlaceOnTheScreenBetweenWorldAndInterface)
{
    Node& eye = Node::Create("Camera");
    eye.Add<Camera>();
    eye.SetPosition({0, 0, -10});
    Node& gem = Node::Create("Gem");
    gem.SetPosition({1, 2, 0});
    Node& icon = Node::Create("Icon", &Root());

    icon.SetLocalPosition(Utils::ConvertWorldPosToUIPos(gem.Position(), Root()));
    const Vec3 back = Utils::ConverUiPosToWorldPos(icon, gem);
    // Directions from the camera are compared, not points, so the way back may end at another
    // depth along the same line of sight.
    EXPECT_LT(glm::distance(Normalized(back - eye.Position()), Normalized(gem.Position() - eye.Position())), 1e-4);
}

TEST_F(VisualTest, TheCameraPanelKeepsFieldOfViewAndFocalLengthInStep)
{
    Authored authored;
    Node& root = authored
                     .Add<Template>("Tuning.prefab", R"({"name": "Tuning", "components": {"Canvas": {}, "GameCanvas": {
        "CameraSettingPanel": "Panel", "CameraMain": "Panel", "SwitchCameraSettingButton": "Panel", "UpBtn": "Panel",
        "DownBtn": "Panel", "FovSlider": "Fov", "FociSlider": "Fov", "FovInput": "Fov", "FociInput": "Foci"}},
      "children": [
        {"name": "Panel", "components": {"Camera": {}, "Button": {}, "Label": {}}},
        {"name": "Fov", "components": {"Slider": {}, "TextField": {"Label": "../Panel"}}},
        {"name": "Foci", "components": {"TextField": {"Label": "../Panel"}}}]})")
                     ->Instantiate();

    // A focal length of 12 gives 90 degrees, as 2 * atan(12 / 12) for a half height of 12. The
    // word that follows is no number, so the angle stays and the field shows it again with a hint.
    root.Require<TextField>("Foci").EditEnded.Emit("12");
    root.Require<TextField>("Fov").EditEnded.Emit("wide");
    EXPECT_NEAR(root.Require<Camera>("Panel").FieldOfView(), 90, 0.01);
    EXPECT_EQ(root.Require<TextField>("Fov").Text(), "Fov : 90.00 (input float)");
}

}  // namespace
}  // namespace Velmora
