/*
 * Checks the records around levels: directions, text forms, the catalogue's choice of ids, the
 * answer about a release and the search for faults in a level. They are plain values, so nothing
 * here starts a game. Reading and choosing give an empty result where there is no answer, and the
 * fault search gives one for a sound level.
 */
#include "engine/base/Random.h"
#include "game/levels/OnlinePuzzleRelease.h"
#include "game/levels/Soundness.h"

#include <gmock/gmock.h>

#include <climits>
#include <numeric>

namespace Velmora {
namespace {

TEST(LevelRecords, OnlyVectorsAlongTheGridHaveAnOrientation)
{
    using enum Orientation;
    for (const Orientation side : WallData::Sides) {
        // The length of the vector does not matter, just its direction.
        EXPECT_EQ(OrientationExtensions::GetOrientation(20.0f * OrientationExtensions::Vector(side)), side);
    }
    EXPECT_EQ(OrientationExtensions::GetOrientation({0, 0, 2}), North);
    EXPECT_EQ(OrientationExtensions::GetOrientation({-1, 0, 0}), West);
    // A diagonal, a vertical and a zero vector have no side to name.
    for (const Vec3& vector : {Vec3(1, 0, 1), Vec3(0, 1, 0), Vec3(0)}) {
        EXPECT_EQ(OrientationExtensions::GetOrientation(vector), Unknown);
    }
}

TEST(LevelRecords, HaveTextForms)
{
    const Puzzle puzzle{.Width = 4, .Height = 6, .Cars = {{}, {CarType::Car2_4, Orientation::West, {0, 3}}}};
    EXPECT_EQ(puzzle.ToString(), "[4x6, Cars:[[Car2_3, North, (0,0)],[Car2_4, West, (0,3)]]]");
    EXPECT_EQ((PuzzleIndex{true, 3, 17}.ToString()), "17 : B3 ");
}

TEST(LevelRecords, PastTheEndOfAListALevelIsDrawnFromItsTail)
{
    const Random random(1);
    // One past the end, 5200 classic levels draw from 5000 to 5099 and so leave out the last
    // hundred, while 1200 bosses draw from 900 to 1189 and leave out the last ten. The shorter
    // lists here are drawn from as a whole.
    for (const auto& [isBoss, count, first, last] : {std::tuple{false, 10, 0, 9},
                                                     {false, 5050, 0, 5049},
                                                     {false, 5200, 5000, 5099},
                                                     {true, 999, 0, 998},
                                                     {true, 1200, 900, 1189}}) {
        std::vector<int> ids(count);
        // Each id equals its index, so the smallest and largest id drawn show the range of
        // indices.
        std::iota(ids.begin(), ids.end(), 0);
        const PuzzlePkg catalogue{ids, ids};
        const auto idAt = isBoss ? &PuzzlePkg::GetBossId : &PuzzlePkg::GetClassicId;
        std::vector<int> drawn;
        // Enough draws for both ends of the range to turn up, even among 5050 ids.
        for (int i = 0; i < 50'000; ++i) {
            drawn.push_back((catalogue.*idAt)(count).value());
        }
        EXPECT_EQ((catalogue.*idAt)(count - 1), count - 1);
        EXPECT_EQ(std::pair(std::ranges::min(drawn), std::ranges::max(drawn)), std::pair(first, last)) << count;
    }
    EXPECT_EQ(PuzzlePkg{}.GetBossId(0), std::nullopt);
}

TEST(LevelRecords, AReleaseIsReadLenientlyAndItsHashStrictly)
{
    const auto answer = OnlinePuzzleReleaseRsp::FromJson(R"({"defaultPackage": {"crc": 4294967295, "more": 1}})");
    OnlinePuzzleRelease release = answer.value().defaultPackage;
    // The crc is the largest unsigned 32-bit number and must not turn negative. Missing fields get
    // defaults, whereas a wrong type or a negative version below refuses the whole answer.
    EXPECT_EQ(release.ToJson(), R"({"resource":"","dataVersion":0,"crc":4294967295,"assetFileHash":""})");
    for (const char* text : {"", "[]", "{}", R"({"defaultPackage": 3})", R"({"defaultPackage": {"dataVersion": -1}})",
                             R"({"defaultPackage": {"resource": 1}})"}) {
        EXPECT_FALSE(OnlinePuzzleReleaseRsp::FromJson(text)) << text;
    }

    release.assetFileHash = "0123456789ABCDEF0123456789abcdef";
    EXPECT_EQ(release.GetHash(), "0123456789abcdef0123456789abcdef");
    // Has the right length of 32 characters, so the length alone cannot refuse it: the characters
    // must be hex digits too.
    release.assetFileHash = "../../../../../../../../sync_dat";
    EXPECT_EQ(release.GetHash(), std::nullopt);
}

TEST(LevelRecords, ImpossibleLevelsAreTold)
{
    // The car fills x 0 to 3 in rows 4 and 5, with the obstacle right below it. One step east or
    // one obstacle cell higher is therefore enough for a fault. The wall from 9 to 3 is accepted
    // as sound.
    const Puzzle sound{.Width = 4,
                       .Height = 6,
                       .Cars = {{CarType::Car2_4, Orientation::East, {0, 4}}},
                       .Wall = {.North = {{0, 4}, {9, 3}}},
                       .Obstacles = {{3, 3}}};
    EXPECT_EQ(Soundness::FindFault(sound), std::nullopt);

    const std::pair<const char*, void (*)(Puzzle&)> faults[] = {
        {"absurd", [](Puzzle& level) { level.Width = INT_MAX; }},
        {"no car", [](Puzzle& level) { level.Cars.clear(); }},
        {"unknown type", [](Puzzle& level) { level.Cars[0].Type = CarType{3}; }},
        {"no direction", [](Puzzle& level) { level.Cars[0].Orientaion = Orientation::Unknown; }},
        {"outside", [](Puzzle& level) { level.Cars[0].Position.X = 1; }},
        {"outside", [](Puzzle& level) { level.Cars[0].Position.Y = INT_MAX; }},
        {"overlaps", [](Puzzle& level) { level.Cars.push_back({CarType::Car2_5}); }},
        {"overlaps", [](Puzzle& level) { level.Obstacles[0].Y = 4; }},
        {"runs past",
         [](Puzzle& level) {
             // The length of this wall does not fit in an int, so the check must not overflow
             // while it works the length out.
             level.Wall.East = {{INT_MIN, INT_MAX}};
         }},
        {"too many walls",
         [](Puzzle& level) {
             // Any one of these walls would be fine, and only their number is at fault.
             level.Wall.West.assign(1000, {0, 6});
         }},
        {"too many", [](Puzzle& level) { level.Grandmas.resize(1000); }},
        {"walks out", [](Puzzle& level) {
             level.Grandmas = {{{{0, 0}, {0, INT_MIN}}}};
         }}};
    for (const auto& [words, spoil] : faults) {
        // A fresh copy for each case, so that a fault does not carry over into the next and hide
        // what is found there.
        Puzzle level = sound;
        spoil(level);
        EXPECT_THAT(Soundness::FindFault(level).value_or("sound"), testing::HasSubstr(words));
    }
}

}  // namespace
}  // namespace Velmora
