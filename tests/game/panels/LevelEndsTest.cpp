// Every way out of a level, with each of its writes to the disk failing, or the last before a kill.
#include "support/LevelTest.h"
#include "support/WriteFaults.h"

namespace Velmora {
namespace {

using namespace testing;

struct Ending {
    std::string Name;
    /// What the save holds as the level begins.
    std::string Save;
    PuzzleIndex Level;
    /// From a level that takes swipes to the next one.
    std::function<void(class LevelEnds&)> Play;
    /// Endings whose result a kill part of the way through this one may leave instead.
    std::vector<std::string> OrAsIn;
};

class LevelEnds : public LevelTest, public WithParamInterface<std::string> {
public:
    static constexpr PuzzleIndex Boss{.IsBoss = true, .GlobalIndex = 10};
    /// The only car carries the gem.
    static constexpr PuzzleIndex GemLevel{.Index = 7, .GlobalIndex = 7};

    static const std::vector<Ending>& Endings();
    static const Ending& Named(const std::string& name) { return *std::ranges::find(Endings(), name, &Ending::Name); }

    void ClearLot() { Level().Cars().front()->StartMove(Orientation::North); }

    void Claim(std::string_view panel)
    {
        ClearLot();
        TapWhenReady(fmt::format("{}/ClaimBtn", panel));
        AwaitReload();
    }

    void TakeTheVideo(std::string_view panel)
    {
        ClearLot();
        TapWhenReady(fmt::format("{}/RewardBtn", panel));
        RunFor(1);
        Ads().FinishVideo(true);
        AwaitReload();
    }

    void ReviveAndDriveOut()
    {
        Level().OnFailed();
        TapWhenReady("FailPanel/ReviveBtn");
        RunFor(1);
        Ads().FinishVideo(true);
        ClearLot();
        RunUntil([] { return Player().Gems() > 3; });
    }

    using LevelTest::AwaitReload;
    using LevelTest::RunFor;
    using LevelTest::TapWhenReady;

protected:
    LevelEnds() { KeepPreferencesOnDisk(); }

    /// The game is started afresh on the ending's save, and its level waits for a swipe.
    void Begin(const Ending& ending)
    {
        CloseGame();
        GameData::ClearCurrent();
        WriteSave(ending.Save);
        ASSERT_FALSE(Platform::Files::Write(PreferencesFile(), R"({"GemPuzzle":"7,7,8"})"));
        for (const BlockedBackup& each : BlockedBackups()) {
            each.Clear(Outside().Data.Path());
        }
        if (_blocked) {
            _blocked->Block(Outside().Data.Path());
        }
        Restart();
        RemoteConfig().Values[RemoteConfigKeys::SMASH_THE_CAR_INTERVAL] = "-1";
        Load(Levels::ParseDrawing(OneCar), ending.Level);
        if (ending.Level.IsBoss) {
            TapWhenReady("ChallengeBossPanel/ContinueBtn");
        }
        RunUntil([] { return Level().IsPlayable(); });
        RunFrames(2);
    }

    StateChange Change(const Ending& ending)
    {
        return {.Begin = [this, &ending] { Begin(ending); },
                .Make = [this, &ending] { ending.Play(*this); },
                .Close =
                    [this] {
                        CloseGame();
                        GameData::ClearCurrent();
                    },
                .NextStart = [this] { return NextStart(); }};
    }

    /// What stands in the way of a backup at every start of an ending, if anything.
    const BlockedBackup* _blocked = nullptr;

    /// What the save holds once the next start has settled. Nothing in the preferences counts for money or progress.
    PersistedState NextStart()
    {
        Restart();
        RunUntil(&Managers::IsReady);
        RunFrames(3);
        return ReadPersistedState(Outside().Data.Path(), {"sync_data"});
    }
};

const std::vector<Ending>& LevelEnds::Endings()
{
    static const std::vector<Ending> endings{
        {"ClassicBoxClaimed", R"({"lv":5,"classic":2,"coins":100})", PlainLevel,
         [](LevelEnds& test) { test.Claim("WinPanel"); }},
        {"ClassicBoxMultipliedByAVideo",
         R"({"lv":5,"classic":2,"coins":100})",
         PlainLevel,
         [](LevelEnds& test) { test.TakeTheVideo("WinPanel"); },
         {"ClassicBoxClaimed"}},
        {"BossWinClaimed", R"({"lv":10,"classic":2,"boss":1,"coins":100})", Boss,
         [](LevelEnds& test) { test.Claim("BossWinPanel"); }},
        {"BossWinMultipliedByAVideo",
         R"({"lv":10,"classic":2,"boss":1,"coins":100})",
         Boss,
         [](LevelEnds& test) { test.TakeTheVideo("BossWinPanel"); },
         {"BossWinClaimed"}},
        {"BossSkipped", R"({"lv":10,"classic":2,"boss":1,"coins":100})", Boss,
         [](LevelEnds& test) {
             Level().OnFailed();
             test.TapWhenReady("BossFailPanel/SkipBtn");
             test.AwaitReload();
         }},
        {"LevelSkinGiven",
         R"({"lv":6,"classic":4,"coins":100})",
         {.Index = 6, .GlobalIndex = 6},
         [](LevelEnds& test) {
             test.ClearLot();
             test.TapWhenReady("UnlockSkinPanel/ContinueBtn");
             test.AwaitReload();
         }},
        {"RevivedAndTheGemPaid", R"({"lv":7,"classic":5,"coins":100,"gems":3})", GemLevel,
         [](LevelEnds& test) { test.ReviveAndDriveOut(); }},
        {"RevivedAndWon",
         R"({"lv":7,"classic":5,"coins":100,"gems":3})",
         GemLevel,
         [](LevelEnds& test) {
             test.ReviveAndDriveOut();
             test.TapWhenReady("WinPanel/ContinueBtn");
             test.AwaitReload();
         },
         {"RevivedAndTheGemPaid"}},
    };
    return endings;
}

TEST_P(LevelEnds, LoseNothingAndPayNothingTwiceWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    const Ending& ending = Named(GetParam());
    std::vector<PersistedState> alsoKept;
    for (const std::string& other : ending.OrAsIn) {
        alsoKept.push_back(Change(Named(other)).Result());
    }
    ExpectEveryWriteFaultToKeepTheChangeWhole(Change(ending), alsoKept);
}

TEST_F(LevelEnds, AWinOutlastsAnyReadThatFailsAtTheNextStart)
{
    ExpectEveryReadFaultAtTheStartToKeepWhatTheDiskHolds(Change(Named("ClassicBoxClaimed")), Outside().Data.Path());
}

/// A backup is a second copy: whatever stands in its way, a level ends as it would without one.
class LevelEndsBesideABlockedBackup : public LevelEnds {};

TEST_P(LevelEndsBesideABlockedBackup, LoseNothingAndPayNothingTwiceWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    const Ending& ending = Named(GetParam());
    const PersistedState unblocked = Change(ending).Result();
    for (const BlockedBackup& blocked : BlockedBackups()) {
        SCOPED_TRACE(blocked.Name());
        _blocked = &blocked;
        ASSERT_EQ(Change(ending).Result(), unblocked) << "the backup held the ending back";
        std::vector<PersistedState> alsoKept;
        for (const std::string& other : ending.OrAsIn) {
            alsoKept.push_back(Change(Named(other)).Result());
        }
        ExpectEveryWriteFaultToKeepTheChangeWhole(Change(ending), alsoKept);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, LevelEndsBesideABlockedBackup, Values("ClassicBoxClaimed", "RevivedAndWon"),
                         [](const auto& name) { return name.param; });

INSTANTIATE_TEST_SUITE_P(Endings, LevelEnds, ValuesIn([] {
                             std::vector<std::string> names;
                             for (const Ending& ending : LevelEnds::Endings()) {
                                 names.push_back(ending.Name);
                             }
                             return names;
                         }()),
                         [](const auto& name) { return name.param; });

}  // namespace
}  // namespace Velmora
