/*
 * Drives the puzzle store through repeated game starts against a fake web server and checks which
 * package its levels come from: the built-in one, a cached one or a newer release. A test
 * publishes a package, which sets both the bytes served and the record that describes them, and
 * then launches the game, which starts the managers and runs ten frames. The server reads the same
 * fixture fields when a request arrives, so a test may alter the record between the two steps.
 */
#include "game/levels/PuzzleStore.h"

#include "engine/assets/ZipArchive.h"
#include "game/levels/LevelFormat.h"
#include "platform/base/Digest.h"
#include "remote/BuiltInLevels.h"
#include "support/GameTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Version 46 is what releases are measured against: below, a published 46 is passed over and 47 is
// taken. A new built-in version therefore means new release numbers in the tests as well.
constexpr char Builtin[] = "builtin:46 c:5200 b:1100";
constexpr char PackageUrl[] = "https://files.example/puzzles.zip";

Puzzle LotOfWidth(int width)
{
    return {.Width = width, .Height = 3, .Cars = {CarData{}}};
}

std::string Zip(const std::map<std::string, std::string>& documents)
{
    std::vector<ZipArchive::Entry> entries;
    for (const auto& [name, document] : documents) {
        entries.push_back({name, Bytes(document.begin(), document.end())});
    }
    return std::string(AsText(ZipArchive::Pack(entries, ZipArchive::Compression::Deflate)));
}

/// A package of one level, which its width tells from the others.
std::string PackageOfWidth(int width)
{
    // Id 7 stands in both lists of the catalogue, and its level is stored under the letter p
    // followed by that id.
    return Zip(
        {{"index", LevelFormat::Write(PuzzlePkg{{7}, {7}, 10, 5})}, {"p7", LevelFormat::Write(LotOfWidth(width))}});
}

class PuzzleStoreTest : public GameTest {
protected:
    PuzzleStoreTest()
    {
        Outside().Http.SetServer([this](const Platform::HttpRequest& request) -> Platform::HttpResponse {
            if (request.Url.ends_with("/online_release")) {
                // The doubled braces are fmt's escape for single ones, so only the inner pair is
                // replaced by the record.
                return {.Status = 200, .Body = fmt::format(R"({{"defaultPackage": {}}})", Release.ToJson())};
            }
            if (request.Url == Release.resource) {
                ++Downloads;
                return {.Status = 200, .Body = File};
            }
            return {.Status = 404};
        });
    }

    void Publish(std::uint32_t version, std::string file)
    {
        // The bytes are moved first because both digests are taken from File; the parameter's
        // content cannot be relied on after the move.
        File = std::move(file);
        Release = {PackageUrl, version, Platform::Digest::Crc32(AsBytes(File)), Platform::Digest::Md5(File)};
    }

    PuzzleStore& Launch()
    {
        StartManagers<PuzzleStore>();
        RunFrames(10);
        return Managers::PuzzleStore();
    }

    OnlinePuzzleRelease Release;
    std::string File;
    int Downloads = 0;
};

TEST_F(PuzzleStoreTest, PutsABossAfterEveryFiveClassicLevels)
{
    PuzzleStore& store = Launch();
    // Levels count from 0. Ten classics come before the first boss at 10, and five more before the
    // next at 16. Level 17 has 17 levels before it, two of them bosses, so it gets classic 15.
    for (const auto& [level, isBoss, index] :
         {std::tuple{9, false, 9}, {10, true, 0}, {11, false, 10}, {15, false, 14}, {16, true, 1}, {17, false, 15}}) {
        Puzzle expected = (isBoss ? BuiltInLevels().Bosses : BuiltInLevels().Classics)[index];
        expected.Index = {isBoss, index, level};
        expected.DataVersion = PuzzleStore::BUILTIN_PUZZLE_VERSION;
        EXPECT_EQ(store.LoadPuzzle(level), expected) << "level " << level;
    }
    EXPECT_FALSE(store.LoadPuzzle(std::numeric_limits<int>::max()).Cars.empty());
}

TEST_F(PuzzleStoreTest, SwitchesToANewerReleaseAndKeepsItForTheNextStart)
{
    Publish(46, PackageOfWidth(20));
    EXPECT_EQ(Launch().GetPuzzlePkgInfo(), Builtin);

    Publish(47, PackageOfWidth(21));
    EXPECT_EQ(Launch().GetPuzzlePkgInfo(), fmt::format("online:47 c:1 b:1 crc:{}", Release.crc));
    EXPECT_EQ(PuzzleStore::LoadCachedRelease(), Release);
    EXPECT_THAT(EventsOf("Download"),
                ElementsAre(testing::MatchesRegex("Download_puzzle_succ duration=.* version=47")));

    // The previous start has already fetched this release, so the level comes from the cache. The
    // count of 1 also shows that release 46 was not downloaded at all.
    const Puzzle level = Launch().LoadPuzzle(0);
    EXPECT_EQ(std::pair(level.Width, level.DataVersion), std::pair(21, 47u));
    EXPECT_EQ(Downloads, 1);
    EXPECT_THAT(EventsOf("Download"), IsEmpty());

    Publish(48, PackageOfWidth(22));
    EXPECT_EQ(Launch().LoadPuzzle(0).Width, 22);
}

TEST_F(PuzzleStoreTest, KeepsThePackageInUseWhenAReleaseIsUnsound)
{
    Publish(47, PackageOfWidth(21));
    Launch();
    const OnlinePuzzleRelease sound = Release;

    const std::pair<const char*, std::function<void()>> faults[] = {
        {"wrong CRC", [&] { ++Release.crc; }},
        {"no CRC", [&] { Release.crc = 0; }},
        {"plain HTTP", [&] { Release.resource = "http://files.example/puzzles.zip"; }},
        {"a path for a hash", [&] { Release.assetFileHash = "../sync_data"; }},
        {"no archive", [&] { Publish(48, "<html>"); }},
        {"no catalogue",
         [&] {
             Publish(48, Zip({{"p7", "\xc0"}}));
         }},
        {"a nil catalogue",
         [&] {
             Publish(48, Zip({{"index", "\xc0"}}));
         }},
        {"a negative interval", [&] {
             Publish(48, Zip({{"index", LevelFormat::Write(PuzzlePkg{{7}, {7}, 0, -1})}}));
         }}};
    for (const auto& [what, spoil] : faults) {
        // Every round begins with a sound release 48, so that one fault at a time is at work. The
        // faults that publish again get matching digests, which leaves the content of the file as
        // the reason for the refusal.
        Publish(48, PackageOfWidth(22));
        spoil();
        EXPECT_EQ(Launch().LoadPuzzle(0).Width, 21) << what;
        EXPECT_EQ(PuzzleStore::LoadCachedRelease(), sound) << what;
    }
}

TEST_F(PuzzleStoreTest, FallsBackOnTheBuiltInPackageWhileTheCachedOneCannotBeHad)
{
    const OnlinePuzzleRelease gone{PackageUrl, 50, 1, std::string(32, 'a')};
    PuzzleStore::SaveReleaseToCache(gone);
    EXPECT_EQ(Launch().GetPuzzlePkgInfo(), Builtin);
    EXPECT_THAT(EventsOf("Download"), ElementsAre(StartsWith("Download_puzzle_failed")));
    // A failed download does not erase the cached record.
    EXPECT_EQ(PuzzleStore::LoadCachedRelease(), gone);
}

TEST_F(PuzzleStoreTest, ReplacesABadLevelByTheBuiltInOneOfThatNumber)
{
    // Ids start at 1 here while levels start at 0: level 0 asks for p1, which the archive lacks,
    // and level 3 for p4, which is a million cells wide. Level 4 gets the sound p5. Level 5 lies
    // past the five classics, and the second list is empty.
    Publish(47, Zip({{"index", LevelFormat::Write(PuzzlePkg{{1, 2, 3, 4, 5}, {}, 5, 5})},
                     {"p2", "\xc1"},
                     {"p3", "\xc0"},
                     {"p4", LevelFormat::Write(LotOfWidth(1'000'000))},
                     {"p5", LevelFormat::Write(LotOfWidth(21))}}));
    PuzzleStore& store = Launch();
    EXPECT_EQ(store.LoadPuzzle(4).Width, 21);
    for (const int level : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(store.LoadPuzzle(level).Cars, BuiltInLevels().Classics[level].Cars) << "level " << level;
    }
}

}  // namespace
}  // namespace Velmora
