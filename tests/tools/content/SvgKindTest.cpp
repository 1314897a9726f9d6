/*
 * Compiles SVG files into sprites and checks which settings of the root element arrive in them,
 * how a broken drawing is reported, and that two projects can share one cache.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "support/ContentProject.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view Card = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-scale="2"
  data-slice="1 2 3 4" data-pivot="0.5, 0"><rect width="40" height="20" fill="#f00"/></svg>)";

TEST(SvgKind, MakesASpriteWithTheSettingsOfItsRootElement)
{
    const ContentProject project;
    project.Write("Card.svg", Card);
    ASSERT_THAT(project.Compile().Faults, ElementsAre());

    const AssetStore store(project.Options.OutputFolder);
    // The asset is called Card.png although its source is Card.svg.
    const std::shared_ptr<Sprite> sprite = Assets::Load<Sprite>("Card.png");
    // The size stays that of the drawing; the data-scale of 2 does not double it.
    EXPECT_EQ(sprite->Size(), Vec2(40, 20));
    // The slice 1 2 3 4 arrives with its second and fourth numbers exchanged.
    EXPECT_EQ(sprite->Border(), Vec4(1, 4, 3, 2));
    EXPECT_EQ(sprite->Pivot(), Vec2(0.5f, 0));

    project.Write("Card.svg", "<svg><g></svg>");
    EXPECT_THAT(project.Compile().Faults, ElementsAre(HasSubstr("Card.svg:1: rsvg-convert made no picture")));
}

TEST(SvgKind, SharesItsResultsWithAnotherCheckoutWhateverThePath)
{
    const ContentProject first;
    first.Write("Card.svg", Card);
    const int withPicture = first.Compile().Compiled;

    ContentProject second;
    second.Options.CacheFolder = first.Options.CacheFolder;
    second.Write("Moved/Other.svg", Card);
    // The drawing is the same, so one result comes from the shared cache despite the other folder
    // and name. The rest is compiled anew.
    EXPECT_EQ(second.Compile().Compiled, withPicture - 1);
}

}  // namespace
}  // namespace Velmora
