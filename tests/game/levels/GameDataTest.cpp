/*
 * Checks how the current run is kept and which levels carry gems. The run is shared static state
 * made from the player's saved level, so changing that level has no effect until the run is
 * cleared or the game restarts. The gem choice for a stage is saved with the player.
 */
#include "game/levels/GameData.h"

#include "core/scenes/Utils.h"
#include "game/levels/PuzzleStore.h"
#include "support/GameTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameDataTest : public GameTest {
protected:
    GameDataTest() { StartManagers<PuzzleStore>(); }
    // The current run would otherwise outlive the test and be handed to the next one.
    ~GameDataTest() override { GameData::ClearCurrent(); }

    /// Enters those level numbers in turn, and gives the classic indices that carried a gem.
    static std::vector<int> GemLevelsAmong(int first, int last)
    {
        std::vector<int> indices;
        for (int level = first; level <= last; ++level) {
            Player().SetCurrentPuzzleIndex(level);
            // Without this, Current would keep giving the run of the level before.
            GameData::ClearCurrent();
            if (const auto run = GameData::Current(); run->IsGemPuzzle() && !run->IsBoss()) {
                indices.push_back(run->Index().Index);
            }
        }
        return indices;
    }
};

TEST_F(GameDataTest, ARunLastsUntilItIsClearedOrTheGameRestarts)
{
    const std::shared_ptr<GameData> first = GameData::Current();
    Player().SetCurrentPuzzleIndex(10);
    EXPECT_EQ(GameData::Current(), first);
    EXPECT_EQ(first->DisplayName(), "Level 1");

    Utils::OnRestartGame().Emit();
    EXPECT_EQ(GameData::Current()->DisplayName(), "Boss 1");
}

TEST_F(GameDataTest, EachStageHasTwoGemLevelsAndKeepsItsSavedChoice)
{
    Player().SetGemPuzzles("7,8,11");
    EXPECT_THAT(GemLevelsAmong(7, 12), ElementsAre(8, 11));

    const std::vector<int> drawn = GemLevelsAmong(13, 18);
    ASSERT_EQ(drawn.size(), 2u);
    // The boss at level 10 takes a number without being a classic level, so level 13 is classic
    // 12. That start of the stage is saved along with the two drawn indices.
    EXPECT_THAT(TextUtils::ParseInts(*Player().GemPuzzles()), testing::UnorderedElementsAre(12, drawn[0], drawn[1]));
    EXPECT_THAT(GemLevelsAmong(0, 1), IsEmpty());
}

TEST_F(GameDataTest, ABossCarriesGemsByItsCars)
{
    // The same 54 cars give two gems at index 999 and three at 1000. A boss counts as a gem puzzle
    // even when its cars are too few for one.
    for (const auto& [index, cars, gems] : {std::tuple{5, 49, 0},
                                            {5, 50, 1},
                                            {999, 54, 2},
                                            {999, 58, 3},
                                            {1000, 37, 0},
                                            {1000, 41, 1},
                                            {1000, 42, 2},
                                            {1000, 54, 3}}) {
        const GameData run(Puzzle{.Index = {.IsBoss = true, .Index = index}, .Cars = std::vector<CarData>(cars)});
        EXPECT_TRUE(run.IsGemPuzzle());
        EXPECT_EQ(run.GetGemCount(), gems) << "boss " << index << " with " << cars << " cars";
    }
}

}  // namespace
}  // namespace Velmora
