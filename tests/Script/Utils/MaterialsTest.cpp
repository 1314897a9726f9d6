/*
 * Checks how colours reach a renderer with three slots, either through property blocks alone or
 * together with a shared material, and how the cache shares materials. The fixture supplies the
 * source materials and two colour sets, and each test gets them afresh.
 */
#include "Script/Utils/Materials/MaterialExCacheMgr.h"
#include "Script/Utils/Materials/MaterialPropertyColorSetter.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace Velmora::Script::Utils {
namespace {

using testing::ElementsAre;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

class ToolkitMaterials : public EngineTest {
protected:
    // Only the last source has a texture, which is what keeps the setter from colouring or
    // converting its slot.
    ToolkitMaterials() { Sources.back()->MainTexture = std::make_shared<Sprite>(nullptr); }

    static std::shared_ptr<Material> Make(std::string name, Color color, float gloss)
    {
        auto material = std::make_shared<Material>();
        material->SetName(std::move(name));
        material->BaseColor = color;
        material->Gloss = gloss;
        return material;
    }

    static std::shared_ptr<MaterialCompEx> Snapshot(Color color, float gloss)
    {
        auto snapshot = std::make_shared<MaterialCompEx>(Make("paint", color, gloss));
        // The properties are read from the temporary material before ClearOrgMat, so that the
        // snapshot can go on with the values alone.
        snapshot->LoadPropBlockColorMatProps();
        snapshot->ClearOrgMat();
        return snapshot;
    }

    MeshRenderer& Renderer = Node::Create("Car").Add<MeshRenderer>();
    // Two sources share the name body, so the tests can tell a set that takes one slot from one
    // that takes every match.
    MeshRenderer::MaterialList Sources{Make("body", Grey, 0), Make("body", Grey, 0.25f), Make("decal", Grey, 0)};
    ColorSetList Sets = std::make_shared<std::vector<ColorSet>>(
        std::vector<ColorSet>{{"roof", Snapshot(Red, 0)}, {"body", Snapshot(Red, 0.75f)}});
};

TEST_F(ToolkitMaterials, ColouringKeepsTheMaterialsAndASetTakesItsFirstSlotOnly)
{
    MaterialPropertyColorSetter setter(Renderer, false);
    setter.ColorSets = Sets;
    // Given a block beforehand, so that finding it empty afterwards shows that the update clears a
    // textured slot.
    Renderer.SetPropertyBlock(2, {.BaseColor = Red});
    EXPECT_EQ(setter.UpdatePropertyColorsFrom(Sources), 1);
    EXPECT_EQ(Renderer.SharedMaterials(), Sources);
    EXPECT_EQ(Renderer.GetPropertyBlock(0).BaseColor, Red);
    EXPECT_FALSE(Renderer.GetPropertyBlock(0).Gloss);
    EXPECT_EQ(Renderer.GetPropertyBlock(1).BaseColor, Grey);
    EXPECT_TRUE(Renderer.GetPropertyBlock(2).IsEmpty());
    // No source is called roof, so that set keeps -1, while body records slot 0. Slot 1 has the
    // same name but gets its own source's grey.
    EXPECT_THAT((std::array{Sets->at(0).FoundedIndex, Sets->at(1).FoundedIndex}), ElementsAre(-1, 0));
    EXPECT_FALSE(setter.ChangeColorProperty(Red, 3));
    EXPECT_EQ(setter.UpdatePropertyColorsFrom({}), -1);
}

TEST_F(ToolkitMaterials, ConvertingSharesOneMaterialAmongTheUntexturedSlots)
{
    MaterialPropertyColorSetter setter(Renderer, true);
    setter.ColorSets = Sets;
    // A set without a material must not disturb the update.
    Sets->front().ColorMat = nullptr;
    EXPECT_EQ(setter.UpdatePropertyColorsFrom(Sources), 2);
    const auto shared = MaterialExCacheMgr::Ins().PropertyColorMatTemplate()->Mat();
    // Two slots can share one material because what sets them apart lies in their blocks: gloss
    // 0.75 from the set for slot 0, and 0.25 from the source for slot 1.
    EXPECT_THAT(Renderer.SharedMaterials(), ElementsAre(shared, shared, Sources[2]));
    EXPECT_EQ(Renderer.GetPropertyBlock(0).Gloss, 0.75f);
    EXPECT_EQ(Renderer.GetPropertyBlock(1).Gloss, 0.25f);
}

TEST_F(ToolkitMaterials, TheCacheHoldsOneMaterialForEachFinishAndKeepsTheDefault)
{
    MaterialExCacheMgr& cache = MaterialExCacheMgr::Ins();
    const auto red = Snapshot(Red, 0.7f);
    EXPECT_EQ(red->ToString(), "0.700_0.000");
    const std::weak_ptr<Material> material = red->PropertyColorMat();
    // Colour is no part of the key, and the finish is rounded to three decimals, so 0.7004 and 0.7
    // both read 0.700 and share a material. It keeps the gloss of the first request.
    EXPECT_EQ(Snapshot(Grey, 0.7004f)->PropertyColorMat(), material.lock());
    EXPECT_EQ(material.lock()->Gloss, 0.7f);

    // With false the template's entry stays, and the other material expires because nothing but
    // the cache held it. After the full clear, a request must still produce a material.
    cache.ClearCachedMaterial(false);
    EXPECT_TRUE(material.expired());
    EXPECT_TRUE(cache.GetCachedMaterial(cache.PropertyColorMatTemplate()->HashId()));
    cache.ClearCachedMaterial(true);
    EXPECT_TRUE(red->PropertyColorMat());
}

}  // namespace
}  // namespace Velmora::Script::Utils
