/*
 * Draws small frames in a real graphics context and reads the pixels back. The fixture's camera
 * looks steeply down on a large grey floor, and the tests add cubes, sprites or an interface to
 * it. Some compare two pictures that should be alike, others look at single points or at the
 * renderer's statistics. The renderer keeps its picture between frames, so what a frame costs
 * depends on what changed since the last one.
 */
#include "engine/render/frame/Renderer.h"

#include "engine/assets/AssetStore.h"
#include "engine/input/Screen.h"
#include "engine/render/Props.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/frame/RenderQueue.h"
#include "platform/window/GlContext.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

using namespace Props;
using Platform::Bitmap;

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

class RendererTest : public EngineTest {
protected:
    static constexpr glm::ivec2 Size{150, 266};

    RendererTest()
    {
        _camera.GetNode().SetEuler({70, 0, 0});
        _floor.GetNode().SetLocalScale(100);
        _floor.OwnMaterial()->BaseColor = Grey;
    }

    Bitmap Draw(const InterfaceFrame& interface = {})
    {
        _renderer.DrawFrame(interface);
        return _renderer.ReadPixels();
    }

    // Takes a point in screen units with y going up, and scales it to the picture, whose rows go
    // down. The point must lie inside the screen: one on the top edge would give row -1.
    static glm::ivec3 AtScreen(const Bitmap& picture, Vec2 point)
    {
        const glm::ivec2 pixel = point / Screen::Size() * Vec2(Size);
        const std::uint8_t* color = picture.At(pixel.x, Size.y - 1 - pixel.y);
        return {color[0], color[1], color[2]};
    }

    glm::ivec3 AtWorld(const Bitmap& picture, Vec3 point) const
    {
        return AtScreen(picture, _camera.WorldToScreenPoint(point));
    }

    // Must stay above the renderer: members are built in this order and destroyed in reverse, so
    // the context is there for the renderer's whole life.
    Platform::GlContext _context;
    Renderer _renderer{Size, 4};
    Camera& _camera = Place<Camera>({0, 20, -7});
    MeshRenderer& _floor = Place(Floor(), {});
};

TEST_F(RendererTest, ASpriteWithoutItsClearCornersLooksTheSame)
{
    constexpr int Side = 64;
    Bitmap triangle(Side, Side);
    for (int y = 8; y < Side; ++y) {
        for (int x = 0; x < y; ++x) {
            // The largest value is 4 * 63 = 252, so the colours fit into a byte.
            std::ranges::copy(std::array{4 * x, 4 * y, 0, 255}, triangle.At(x, y));
        }
    }
    const auto trimmed =
        Sprite::Read(Sprite::Compile(Side, Side, triangle.Pixels, {.PixelsPerUnit = 10}), AssetStore::Get());
    ASSERT_FALSE(trimmed->Cover().Corners.empty());

    auto& renderer = Place<SpriteRenderer>({0, 5, 0});
    renderer.GetNode().SetEuler({70, 0, 0});
    // Uses the same texture but has no cover, so the two pictures can differ only through the
    // trimmed outline.
    renderer.SetSprite(std::make_shared<Sprite>(trimmed->GetTexture(), SpriteSettings{.PixelsPerUnit = 10}));
    const Bitmap whole = Draw();
    renderer.SetSprite(trimmed);
    const auto isAlike = [](int a, int b) { return std::abs(a - b) <= 4; };
    EXPECT_TRUE(std::ranges::equal(whole.Pixels, Draw().Pixels, isAlike));
}

/// Black and white stripes, each a texel wide.
std::shared_ptr<Texture> Stripes(int width, int height)
{
    Bitmap stripes(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::ranges::copy(std::array{x % 2 * 255, x % 2 * 255, x % 2 * 255, 255}, stripes.At(x, y));
        }
    }
    return Texture::FromPixels(width, height, stripes.Pixels);
}

TEST_F(RendererTest, APictureBlursWhileItIsSmallAndIsSharpOnceItGrows)
{
    // One row more than the picture has makes it shrink by a hair in height, from 267 to 266,
    // which must not count as small and blur the stripes.
    const auto stripes = Stripes(Size.x, Size.y + 1);
    const auto contrastAt = [&](float scale) {
        InterfaceFrame frame;
        frame.Screen.AddQuad(stripes, Rect::FromCorners({}, Screen::Size() * scale), Color::White());
        const Bitmap picture = Draw(frame);
        return std::pair<int, int>(*picture.At(4, Size.y - 4), *picture.At(5, Size.y - 4));
    };
    // At half size each pixel covers a black and a white texel, and their mean of 127.5 rounds to
    // 128.
    EXPECT_EQ(contrastAt(0.5f), std::pair(128, 128));
    EXPECT_EQ(contrastAt(1), std::pair(0, 255));
}

TEST_F(RendererTest, AWorldOfLargeSpritesArrivesOverSeveralFrames)
{
    _floor.SetEnabled(false);
    for (int i = 0; i < 2; ++i) {
        auto& sprite = Place<SpriteRenderer>({0, 2, 0});
        sprite.SetSprite(std::make_shared<Sprite>(Stripes(1024, 1024), SpriteSettings{}));
    }
    // Each sprite has a large texture of its own. The first frame brings in one and says it is
    // incomplete, and the second has both.
    for (const int drawn : {1, 2}) {
        _renderer.DrawFrame({});
        EXPECT_EQ(_renderer.Stats().DrawCalls, drawn);
        EXPECT_EQ(_renderer.Stats().IsComplete, drawn == 2);
    }
}

TEST_F(RendererTest, TheSunShowsTrueColoursAndLeavesCoolShadows)
{
    auto& cube = Place(Cube(), {});
    // A negative scale turns the winding of the triangles around, so the roof is seen only if the
    // renderer allows for that.
    cube.GetNode().SetLocalScale({-3, 3, 3});
    cube.SetPropertyBlock(0, {.BaseColor = Color{0.5f, 0, 0, 1}});
    _renderer.WarmUp();
    const Bitmap picture = Draw();

    const glm::ivec3 sunlit = AtWorld(picture, {-3, 0, 0});
    const glm::ivec3 shadowed = AtWorld(picture, {2.6f, 0, 1.5f});
    EXPECT_LT(glm::distance(Vec3(sunlit), Vec3(128)), 10);
    EXPECT_LT(shadowed.r, sunlit.r - 25);
    EXPECT_GT(shadowed.b, shadowed.r + 10);
    // The roof faces up like the floor and has the same 0.5 in red, so its red must match that of
    // the sunlit floor.
    EXPECT_LT(glm::distance(Vec3(AtWorld(picture, {0, 3, 0})), Vec3(sunlit.r, 0, 0)), 3)
        << "the roof of a mirrored cube";
}

TEST_F(RendererTest, MendingWhatChangedGivesThePictureThatAFreshRendererDraws)
{
    const auto cube = Cube();
    std::vector<MeshRenderer*> cubes;
    for (int i = 0; i < 24; ++i) {
        // Makes a grid of 4 by 6, three units apart. The division i / 4 is meant to drop the
        // remainder, as it gives the row.
        cubes.push_back(&Place(cube, {i % 4 * 3 - 4.5f, 0, i / 4 * 3 - 7.5f}));
    }
    auto& sprite = Place<SpriteRenderer>({0, 2, 0});
    sprite.SetSprite(Square());

    // The changes run in this order on one world and add up. After the removal cubes[10] points to
    // nothing, so later steps must leave it alone.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move",
         [&] {
             cubes[5]->GetNode().SetPosition({-0.5f, 0.5f, -4});
         }},
        {"another",
         [&] {
             cubes[5]->GetNode().SetPosition({0, 0, -3});
         }},
        {"coming to rest",
         [&] {
             for (int frame = 0; frame < 60; ++frame) {
                 _renderer.DrawFrame({});
             }
         }},
        {"a removal", [&] { cubes[10]->GetNode().DestroyNow(); }},
        {"an arrival",
         [&] {
             Place(cube, {0, 0, 3});
         }},
        {"a colour", [&] { cubes[13]->SetPropertyBlock(0, {.BaseColor = Grey}); }},
        {"a fade", [&] { cubes[14]->OwnMaterial()->BaseColor.A = 0.5f; }},
        {"a sprite",
         [&] {
             sprite.GetNode().SetPosition({1, 2, 0});
         }},
    };
    Draw();
    const int wholeFrame = _renderer.Stats().Triangles;
    for (const auto& [name, change] : changes) {
        change();
        const Bitmap mended = Draw();
        // A mended frame may cost less than half of the first one, which shows that the renderer
        // did not just draw everything again.
        EXPECT_LT(_renderer.Stats().Triangles, wholeFrame / 2) << name;

        // Has no earlier picture to build on, so it draws the whole world as it is now.
        Renderer fresh(Size, 4);
        fresh.DrawFrame({});
        const auto isClose = [](int a, int b) { return std::abs(a - b) <= 2; };
        EXPECT_TRUE(std::ranges::equal(mended.Pixels, fresh.ReadPixels().Pixels, isClose)) << name;
    }
    sprite.SetEnabled(false);
    Draw();
    // The first frame clears away the sprite, and only the second has nothing left to do.
    Draw();
    EXPECT_EQ(_renderer.Stats().DrawCalls, 0);
}

TEST_F(RendererTest, AMovingSpriteHidesBehindMeshesWithoutTheirBeingDrawnAgain)
{
    Place(Cube(), {}).GetNode().SetLocalScale(3);
    auto& sprite = Place<SpriteRenderer>({});
    sprite.SetSprite(Square());
    sprite.SetColor({0, 0, 1, 1});
    sprite.GetNode().SetEuler({90, 0, 0});
    for (const int samples : {0, 4}) {
        Renderer renderer(Size, samples);
        renderer.DrawFrame({});
        // The cube reaches from the floor to a height of 3 and 1.5 to each side. The sprite is
        // thus inside it, then beside it, then above its roof.
        for (const auto& [place, isSeen] : {std::pair{Vec3(0, 1, 0), false}, {{-3, 1, 0}, true}, {{0, 4, 0}, true}}) {
            sprite.GetNode().SetPosition(place);
            renderer.DrawFrame({});
            // The one call is the sprite's. The cube must still hide it, so the depth of the
            // meshes has to outlast the frame that drew them.
            EXPECT_EQ(renderer.Stats().DrawCalls, 1);
            EXPECT_EQ(AtWorld(renderer.ReadPixels(), place) == glm::ivec3(0, 0, 255), isSeen) << samples;
        }
    }
}

TEST_F(RendererTest, TheInterfaceIsClippedHoledAndBlended)
{
    _camera.SetEnabled(false);
    const auto glyphs = std::make_shared<Texture>(1, 1, Texture::Format::Coverage);
    InterfaceFrame frame;
    DrawList& list = frame.Screen;
    // Local coordinates are doubled and moved by 100, so the two clips together leave 100 to 500
    // on both axes of the screen.
    list.SetTransform(ComposeMatrix({100, 100, 0}, Quat(1, 0, 0, 0), Vec3(2)));
    list.PushClip({0, 0, 500, 200});
    list.PushClip({-50, -50, 250, 500});
    // A radius of half the side makes the hole a circle, on screen around (300, 300) with a radius
    // of 100. The point (210, 210) is in its square but about 127 from the centre, and so stays
    // red.
    list.PushHole({50, 50, 100, 100}, 50);
    list.AddQuad(nullptr, {-500, -500, 1000, 1000}, {1, 0, 0, 1});
    list.PopHole();
    list.PopClip();
    list.PopClip();
    list.AddQuad(glyphs, {0, 0, 30, 30}, {0, 0, 1, 1});
    Draw(frame);
    // Changes the texel after a frame has already used the texture, so the next frame must upload
    // it again. A coverage of 51 / 255 is a fifth, which mixes red and blue to (204, 0, 51).
    glyphs->Update(0, 0, 1, 1, std::array<std::uint8_t, 1>{51});
    const Bitmap picture = Draw(frame);

    const glm::ivec3 red(255, 0, 0);
    const glm::ivec3 black(0);
    for (const auto& [point, color] : {std::pair{Vec2(480, 480), red},
                                       {{520, 300}, black},
                                       {{300, 520}, black},
                                       {{80, 300}, black},
                                       {{300, 300}, black},
                                       {{210, 210}, red},
                                       {{130, 130}, {204, 0, 51}}}) {
        EXPECT_EQ(AtScreen(picture, point), color) << point.x << ", " << point.y;
    }
}

}  // namespace
}  // namespace Velmora
