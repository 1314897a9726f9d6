/*
 * Checks the catalogue of skins through the skin manager, without the shop's interface: its
 * contents, the order of its awards, how it treats an unknown id, what it lists, and how a car
 * skin deals its colours. Tests that put skins on first open a lot, so that there is something in
 * the scene to wear them. Player data and the manager are shared, so the order of changes,
 * restarts and resets within a test decides what it sees.
 */
#include "core/assets/AddressableUtils.h"
#include "engine/render/Sprite.h"
#include "skins/catalogue/SkinLedger.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

class Catalogue : public LevelTest {
protected:
    static int LoadedId(SkinType type) { return Managers::Skin().GetCurLoadedSkinRes(type)->Id; }

    // The cars are two cells wide and three, four and five cells long, so a skin has to supply a
    // model for each length. A grandma walks beside them.
    void OpenLotWithAllThatWearsASkin()
    {
        Open(R"(
+######--+
|AABBCC..|
|aabbcc..|
|aabbcc..|
|..bbcc..|
|....cc..|
+--------+
grandma 7,0 7,4)");
    }
};

TEST_F(Catalogue, HasEverySkinReadyToWearInMidLevelWithItsThumbnail)
{
    OpenLotWithAllThatWearsASkin();
    for (const auto& [type, count] :
         {std::pair{SkinType::Car, 23U}, {SkinType::Exhaust, 12U}, {SkinType::Theme, 25U}, {SkinType::Guard, 21U}}) {
        const auto& records = Managers::Skin().AllData.GetSkinRawInfos(type);
        EXPECT_EQ(records.size(), count);
        for (const auto& record : records) {
            SCOPED_TRACE(record->AbName);
            Managers::Skin().ChangeSkin(type, record->Id);
            RunFrame();
            EXPECT_EQ(LoadedId(type), record->Id);
            EXPECT_TRUE(AddressableUtils::AsyncLoadAs<Sprite>(Level().GetNode(), record->ThumbnailName).Wait());
            // Taken inside the loop, so that an error is reported under the trace of the skin that
            // caused it.
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        }
    }
}

TEST_F(Catalogue, AwardsCarsAndThemesInTheOrderThatTheyAreReached)
{
    std::vector<std::string> track;
    for (const auto& record : Managers::Skin().AllData.SortedCarAndTheme) {
        // Leaves out skins with no positive condition and those beyond 100. ElementsAre also
        // checks the sequence, so a skin that moves within the track fails the test.
        if (record->UnlockCondition > 0 && record->UnlockCondition <= 100) {
            track.push_back(fmt::format("{} {}", NameOf(record->Type), record->Id));
        }
    }
    EXPECT_THAT(track,
                testing::ElementsAre("Car 1", "Theme 1", "Car 2", "Theme 2", "Car 4", "Theme 3", "Car 10", "Theme 4"));
}

TEST_F(Catalogue, GivesTheDefaultForAStoredIdThatItLacksAndRefusesToChangeToOne)
{
    constexpr int Unknown = 99;
    OpenLotWithAllThatWearsASkin();
    Managers::Skin().ChangeSkin(SkinType::Theme, 21);
    // The refused change logs one error and leaves theme 21 on.
    Managers::Skin().ChangeSkin(SkinType::Theme, Unknown);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(LoadedId(SkinType::Theme), 21);

    // Written straight into the player's data, past the refusal in ChangeSkin, so that the next
    // start meets a stored id that the catalogue lacks. Only the car falls back to its default;
    // the theme stays at 21.
    Player().SetCurrentCarSkinId(Unknown);
    Restart();
    OpenLotWithAllThatWearsASkin();
    EXPECT_EQ(LoadedId(SkinType::Car), SkinLedger::Of(SkinType::Car).DefaultId);
    EXPECT_EQ(LoadedId(SkinType::Theme), 21);
}

TEST_F(Catalogue, ListsASpecialSkinOnlyOnceItIsOwned)
{
    // Three of the 23 car skins are held back at first. Owning number 13 adds just that one to the
    // count.
    EXPECT_EQ(Managers::Skin().GetSkinShowCount(SkinType::Car), 20);
    Managers::Skin().UnlockCarSkin(13);
    EXPECT_EQ(Managers::Skin().GetSkinShowCount(SkinType::Car), 21);
}

TEST_F(Catalogue, AwardsALevelSkinOnOneWinAndLeavesItUnlocked)
{
    const SkinInfo& taxi = *Managers::Skin().GetSkinInfoById(SkinType::Car, 1);
    // At 4 wins nothing happens, at 5 the call awards the skin, and at 6 it returns false although
    // the skin stays unlocked. The result therefore means newly awarded, not owned.
    for (const int wins : {4, 5, 6}) {
        Player().SetCompletedClassicPuzzleCount(wins);
        EXPECT_EQ(Managers::Skin().UnlockCarSkinByLevel(taxi), wins == 5);
        EXPECT_EQ(taxi.IsUnlocked(), wins >= 5);
    }
    EXPECT_TRUE(taxi.IsSelected());
    // The skin info says unlocked while the player's record of the skin says no, so the two
    // questions are not interchangeable.
    EXPECT_FALSE(Player().IsCarSkinUnlocked(1));
}

TEST_F(Catalogue, DealsAPaletteInTurnAndLimitsItOnTheFirstLevel)
{
    BodySkinData& paints = Managers::Skin().GetCurLoadedCarSkinData()->BodySkinDataIns;
    const auto deal = [&](int level) {
        // Starts the turn again from the first colour, so that two deals can be compared.
        Managers::Skin().ResetSkinMgr(false);
        std::vector<std::string> names(3);
        std::ranges::generate(names, [&] { return paints.GetBodyColor(level)->OrgName(); });
        return names;
    };
    // The first level is limited to two colours, so the third car gets the first colour again.
    EXPECT_THAT(deal(0), testing::ElementsAre("color_1", "color_2", "color_1"));
    const std::vector<std::string> full = deal(1);
    EXPECT_THAT(std::set(full.begin(), full.end()), testing::SizeIs(3));

    // A limit that matches no colour of the palette is ignored, and level 0 is dealt the same as
    // level 1.
    paints.LimitedColorNames = {"no_such_color"};
    EXPECT_EQ(deal(0), full);
}

}  // namespace
}  // namespace Velmora
