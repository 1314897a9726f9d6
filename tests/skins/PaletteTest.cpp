#include "engine/render/MeshRenderer.h"
#include "levels/check/Paints.h"
#include "support/ColorDifference.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

/// A car and the lot under it, or two cars of a special skin, must never look alike at a glance.
constexpr double ClearDifference = 20;
/// Two colours of a palette meet in every lot, under every decoration, and must tell the cars apart at once.
constexpr double PaletteDifference = 25;
/// The CIELAB lightness below which a body sinks into its outline and its shadow.
constexpr double DarkestBody = 35;

std::string Hex(Color color)
{
    const auto byte = [](float channel) { return static_cast<int>(std::nearbyint(channel * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.R), byte(color.G), byte(color.B));
}

TEST(ColorDifference, AgreesWithThePairsPublishedWithTheFormula)
{
    // From the test data of Sharma, Wu and Dalal (2005): the hue's turn at 0 and 180 degrees, greys, the blues.
    for (const auto& [first, second, difference] : {
             std::tuple{Lab{50, 2.6772, -79.7751}, Lab{50, 0, -82.7485}, 2.0425},
             {Lab{50, 0, 0}, Lab{50, -1, 2}, 2.3669},
             {Lab{50, 2.49, -0.001}, Lab{50, -2.49, 0.001}, 7.1792},
             {Lab{50, 2.49, -0.001}, Lab{50, -2.49, 0.0011}, 7.2195},
             {Lab{50, -0.001, 2.49}, Lab{50, 0.001, -2.49}, 4.8045},
             {Lab{50, -0.001, 2.49}, Lab{50, 0.0011, -2.49}, 4.7461},
             {Lab{50, 2.5, 0}, Lab{73, 25, -18}, 27.1492},
             {Lab{50, 2.5, 0}, Lab{56, -27, -3}, 31.9030},
             {Lab{60.2574, -34.0099, 36.2677}, Lab{60.4626, -34.1751, 39.4387}, 1.2644},
         }) {
        EXPECT_NEAR(ColorDifference(first, second), difference, 1e-4) << first.L << " " << first.A << " " << first.B;
        EXPECT_NEAR(ColorDifference(second, first), difference, 1e-4);
    }
}

TEST(ColorDifference, ReadsColoursAsSrgbUnderADaylightWhite)
{
    for (const auto& [color, lab] : {std::pair{Color::White(), Lab{100, 0, 0}},
                                     {Color::FromRgb(0xff0000), Lab{53.2408, 80.0925, 67.2032}},
                                     {Color::FromRgb(0x0000ff), Lab{32.2970, 79.1875, -107.8602}}}) {
        const Lab got = ToLab(color);
        EXPECT_NEAR(got.L, lab.L, 1e-3) << Hex(color);
        EXPECT_NEAR(got.A, lab.A, 1e-3) << Hex(color);
        EXPECT_NEAR(got.B, lab.B, 1e-3) << Hex(color);
    }
    EXPECT_NEAR(ColorDifference(Color::FromRgb(0xffc820), Color::FromRgb(0xffe14d)), 7.95, 0.01);
}

class Palette : public LevelTest {
protected:
    /// What the lot is painted in each theme, by the theme's id.
    std::map<int, Color> LotOfEveryTheme()
    {
        Open(OneCar);
        std::map<int, Color> lots;
        for (const auto& theme : Managers::Skin().AllData.GetSkinRawInfos(SkinType::Theme)) {
            Managers::Skin().ChangeSkin(SkinType::Theme, theme->Id);
            RunFrame();
            lots[theme->Id] = Level().GetNode().Find("ParkGround")->Require<MeshRenderer>().DrawnMaterial(0).BaseColor;
        }
        return lots;
    }

    struct Paints {
        std::vector<Color> Colors;
        /// A palette's colours are dealt in turn; a skin without one keeps its models' own, one to each length.
        bool IsPalette = false;
    };

    /// The colours that a skin deals to the cars in turn or, for one without a palette, the paint of each length.
    static Paints PaintsOf(int skinId)
    {
        Managers::Skin().ChangeSkin(SkinType::Car, skinId);
        CarSkinData& skin = *Managers::Skin().GetCurLoadedCarSkinData();
        EXPECT_EQ(skin.Id, skinId);
        Paints paints{.IsPalette = !skin.BodySkinDataIns.NoBodyColors};
        for (const BodySkinData::Paint& paint : skin.BodySkinDataIns.BodyColorMats()) {
            paints.Colors.push_back(paint->OrgColor());
        }
        if (!paints.IsPalette) {
            for (const CarType type : {CarType::Car2_3, CarType::Car2_4, CarType::Car2_5}) {
                Node* body = skin.LoadModel(type)->Root().FindDescendant(BodySkinData::C_Name_Body);
                for (const auto& material : body->Require<MeshRenderer>().SharedMesh()->Materials()) {
                    if (material->Name() == BodySkinData::C_Name_Body) {
                        paints.Colors.push_back(material->BaseColor);
                    }
                }
            }
        }
        return paints;
    }
};

TEST_F(Palette, KeepsTheCarsOfEverySkinLightAndApartFromEachOtherAndFromTheLotOfEveryTheme)
{
    const std::map<int, Color> lots = LotOfEveryTheme();
    for (const auto& skin : Managers::Skin().AllData.GetSkinRawInfos(SkinType::Car)) {
        SCOPED_TRACE(fmt::format("car skin {}", skin->Id));
        const auto [paints, isPalette] = PaintsOf(skin->Id);
        const double apart = isPalette ? PaletteDifference : ClearDifference;
        EXPECT_GE(paints.size(), 3U);
        for (auto paint = paints.begin(); paint != paints.end(); ++paint) {
            EXPECT_GE(ToLab(*paint).L, DarkestBody) << Hex(*paint);
            for (auto other = std::next(paint); other != paints.end(); ++other) {
                EXPECT_GE(ColorDifference(*paint, *other), apart) << Hex(*paint) << " and " << Hex(*other);
            }
            for (const auto& [theme, lot] : lots) {
                EXPECT_GE(ColorDifference(*paint, lot), ClearDifference) << Hex(*paint) << " on theme " << theme;
            }
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Palette, HoldsAsManyColoursAsTheLevelsAreDealtFor)
{
    // A palette of another size would paint stripes that the level package was never ordered against.
    Open(OneCar);
    std::set<int> sizes;
    for (const auto& skin : Managers::Skin().AllData.GetSkinRawInfos(SkinType::Car)) {
        Managers::Skin().ChangeSkin(SkinType::Car, skin->Id);
        BodySkinData& paints = Managers::Skin().GetCurLoadedCarSkinData()->BodySkinDataIns;
        if (!paints.NoBodyColors) {
            sizes.insert(static_cast<int>(paints.BodyColorMats().size()));
        }
    }
    EXPECT_EQ(sizes, std::set<int>(Levels::PaletteSizes.begin(), Levels::PaletteSizes.end()));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Velmora
