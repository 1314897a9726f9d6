/*
 * Checks what the interface paints by reading the draw list itself. Each test places nodes, runs
 * frames where something must move, then looks at the triangles, batches or texture coordinates of
 * a fresh paint. Expected areas are plain width times height of the placed rectangles, so a change
 * of placement changes the expected number too.
 */
#include "engine/render/frame/InterfaceFrame.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Masks.h"
#include "support/InterfaceTest.h"

namespace Velmora {
namespace {

class PaintTest : public InterfaceTest {
protected:
    static const DrawList& Painted(float density = 1) { return Interface::Get().Paint(density).Screen; }

    // Adds up the triangles, each half the length of its edges' cross product. Winding does not
    // matter, overlapping triangles count twice, and a batch's clipping is not taken off.
    static float PaintedArea()
    {
        const DrawList& list = Painted();
        const auto corner = [&](std::size_t i) { return list.Vertices()[list.Indices()[i]].Position; };
        float area = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }
};

TEST_F(PaintTest, ImagesCoverAsMuchAsTheyAreFilled)
{
    Image& image = Place<Image>({0, 0, 200, 100});
    const auto texture = std::make_shared<Texture>(60, 60, Texture::Format::Rgba);
    image.SetSprite(std::make_shared<Sprite>(texture, SpriteSettings{.Border = Vec4(25)}));

    for (const auto& mode : EnumEntries<ImageMode>) {
        for (const auto& direction : EnumEntries<FillDirection>) {
            for (const float amount : {0.0f, 0.125f, 0.75f, 1.0f}) {
                image.SetMode(mode.Value);
                image.SetFill(direction.Value);
                image.SetFillAmount(amount);
                // The area must follow the amount in every mode and direction: 0.125 of 200 x 100
                // is 2500, and 0 leaves nothing.
                EXPECT_NEAR(PaintedArea(), 200 * 100 * amount, 1) << mode.Name << " " << direction.Name;
            }
        }
    }
}

TEST_F(PaintTest, APressSquashesThePictureButNotTheNode)
{
    Button& button = Place<Button>({0, 0, 100, 100});
    Place<Image>({0, 0, 100, 100}, &button.GetNode());
    Press({50, 50});
    RunFor(0.1);
    // The picture alone is 100 x 100 = 10000, so under 9000 means that it is drawn smaller while
    // the node's own scale stays 1.
    EXPECT_LT(PaintedArea(), 9000);
    EXPECT_EQ(button.GetNode().LocalScale(), Vec3(1));
    Lift({50, 50});
    RunFor(0.6);
    EXPECT_EQ(PaintedArea(), 10000);
}

TEST_F(PaintTest, SkipsWhatIsFadedOrClippedAway)
{
    Node& mask = Place<RectMask>({0, 0, 100, 100}).GetNode();
    Node& shown = Place<Image>({50, 0, 100, 10}, &mask).GetNode();
    Place<Image>({150, 0, 100, 10}, &mask);
    Place<Image>({0, 0, 100, 10}, &mask).GetNode().Add<CanvasGroup>().SetAlpha(0);

    EXPECT_THAT(Interface::Get().VisibleNodes(), testing::ElementsAre(&Root(), &mask, &shown));
    ASSERT_EQ(Painted().Batches().size(), 1u);
    EXPECT_EQ(Painted().Batches()[0].Inside->Max.x, 100);
    // The image spans x 50 to 150 and the mask ends at 100, yet its full 100 x 10 is in the
    // triangles: the cut is left to the batch's Inside.
    EXPECT_EQ(PaintedArea(), 1000);
}

TEST_F(PaintTest, ParticlesKeepTheirPlaceInTheOrderUnlessTheyHaveOneOfTheirOwn)
{
    Place<Image>({0, 0, 10, 10});
    ParticleSystem& sparks = Place<ParticleSystem>({500, 500, 0, 0});
    sparks.SetEmissionRate(60);
    Place<Image>({100, 0, 10, 10});
    RunFor(0.2);

    const auto lastX = [] { return Painted().Vertices().back().Position.x; };
    // The first image takes vertices 0 to 3, so vertex 4 is the first of the particles, and the
    // last vertex belongs to the second image.
    EXPECT_NEAR(Painted().Vertices().at(4).Position.x, 500, 5);
    EXPECT_NEAR(lastX(), 105, 5);
    sparks.SetSortingOrder(4);
    EXPECT_NEAR(lastX(), 500, 5);
}

TEST_F(PaintTest, GlyphsAreDrawnAnewForALargerWindowButNotForAZoom)
{
    Label& label = Place<Label>({0, 0, 300, 100});
    label.SetText("Go");
    // Returns a copy, so the first place can still be compared after later paints.
    const auto glyphPlace = [](float density) { return Painted(density).Vertices().at(0).Uv; };
    const Vec2 usual = glyphPlace(1);

    for (const float scale : {0.1f, 0.4f, 0.8f, 1.15f}) {
        label.GetNode().SetLocalScale(scale);
        EXPECT_EQ(glyphPlace(1), usual) << scale;
    }
    EXPECT_NE(glyphPlace(2), usual);
}

}  // namespace
}  // namespace Velmora
