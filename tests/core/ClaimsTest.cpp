// A reward paid once, whichever write fails or is the last before a kill.
#include "core/DialogTest.h"
#include "core/links/DeeplinkHandler.h"
#include "core/links/DeeplinkManager.h"
#include "core/sync/SyncUserDataKeys.h"
#include "hud/offers/AppUpdateRewardPanel.h"
#include "hud/offers/BonusPanel.h"
#include "hud/offers/GemBonusPanel.h"
#include "platform/storage/FileFaults.h"
#include "platform/system/Device.h"
#include "support/WriteFaults.h"

#include <nlohmann/json.hpp>

namespace Velmora {
namespace {

using namespace testing;
using Platform::Files::FaultInjector;

class ClaimsTest : public DialogTest {
protected:
    struct Reward {
        std::string Name;
        /// Brings up its claim button, if the player can still claim it.
        std::function<void(ClaimsTest&)> Offer;
        std::string ClaimButton;
        int Coins = 0;
        int Gems = 0;
        std::function<bool()> IsRecorded;
    };

    static const std::vector<Reward>& Rewards()
    {
        static const std::vector<Reward> rewards{
            {.Name = "a bonus code",
             .Offer =
                 [](ClaimsTest& test) {
                     test.Outside().Links.Activate("corvex://push/b/SPRING");
                     test.RunFor(0.6);
                 },
             .ClaimButton = "BonusPanel/ClaimBtn",
             .Coins = 200,
             .IsRecorded = [] { return Platform::Preferences::Get().GetString("redeems") == "SPRING"; }},
            {.Name = "the follow-page gems",
             .Offer =
                 [](ClaimsTest& test) {
                     if (!Player().IsClaimedFollowFBReward()) {
                         test.Open(GemBonusPanel::PATH);
                     }
                 },
             .ClaimButton = "GemBonusPanel/ClaimBtn",
             .Gems = 20,
             .IsRecorded = [] { return Player().IsClaimedFollowFBReward(); }},
            {.Name = "the update reward",
             .Offer =
                 [](ClaimsTest& test) {
                     if (Player().ClaimedAppUpdateRewardVersion() == "1.0.0") {
                         test.Open(AppUpdateRewardPanel::PATH);
                     }
                 },
             .ClaimButton = "AppUpdateRewardPanel/ClaimBtn",
             .Coins = 1000,
             .Gems = 20,
             .IsRecorded = [] { return Player().ClaimedAppUpdateRewardVersion() == Platform::Product::Version(); }},
        };
        return rewards;
    }

    ClaimsTest()
    {
        Outside().Http.SetServer([this](const Platform::HttpRequest& request) { return Serve(request); });
    }

    /// The server keeps its word across the game's restarts: a code pays once.
    virtual std::optional<Platform::HttpResponse> Serve(const Platform::HttpRequest& request)
    {
        if (!request.Url.ends_with("bonus/consume/SPRING")) {
            return Platform::HttpResponse{.Error = "offline"};
        }
        if (request.Method == "POST") {
            ++_consumed;
            return Platform::HttpResponse{.Status = 200, .Body = R"({"status":0})"};
        }
        return Platform::HttpResponse{.Status = 200,
                                      .Body = _consumed > 0 ? R"({"status":2})"
                                                            : R"({"status":0,"content":{"type":"COINS","count":200}})"};
    }

    /// A new player, with the preferences in a file, and with `blocked` standing in the way of a backup.
    void Begin(std::string_view save = {}, const BlockedBackup* blocked = nullptr)
    {
        Stop();
        for (const BlockedBackup& each : BlockedBackups()) {
            each.Clear(Outside().Data.Path());
        }
        for (const char* name : {"sync_data", "sync_data.bak", "prefs.json", "prefs.json.bak"}) {
            ASSERT_FALSE(Platform::Files::Remove(Outside().Data.Path() / name));
        }
        if (!save.empty()) {
            WriteSave(save);
        }
        if (blocked) {
            blocked->Block(Outside().Data.Path());
        }
        _consumed = 0;
        Start();
    }

    /// As the next start finds the disk.
    void Restart()
    {
        Stop();
        Start();
    }

    void Stop()
    {
        StopManagers();
        _preferences.reset();
    }

    void Start()
    {
        _preferences.emplace(Outside().Data.Path() / "prefs.json");
        if (!_account.empty()) {
            _preferences->SetString("ACCOUNT", _account);
        }
        Launch(Anonymous);
        Managers::Deeplink().Handler = std::make_unique<DeeplinkHandler>(&BonusPanel::Show);
        RunFor(0.5);
    }

    /// How many times the reward is in the balances, over what the player had without it.
    int Paid(const Reward& reward) const
    {
        const int coins = reward.Coins ? (Player().Coins() - _coinsWithout) / reward.Coins : 0;
        const int gems = reward.Gems ? (Player().Gems() - _gemsWithout) / reward.Gems : 0;
        EXPECT_TRUE(!reward.Coins || !reward.Gems || coins == gems) << "coins and gems apart";
        return std::max(coins, gems);
    }

    /// Claims the reward when it is offered.
    void TryToClaim(const Reward& reward)
    {
        reward.Offer(*this);
        if (Find(reward.ClaimButton)) {
            Click(reward.ClaimButton);
            RunFor(1);
        }
    }

    /// For each reward, and each write of `step` going wrong as `ForEachWriteFault` has them: `setUp` brings a new game
    /// to the moment before the step, which runs with the fault until the game stops, and `check` looks at what the
    /// next start makes of it.
    void SweepEachReward(const std::function<void(const Reward&)>& setUp,
                         const std::function<void(const Reward&)>& step,
                         const std::function<void(const Reward&, const std::string& trial)>& check)
    {
        for (const Reward& reward : Rewards()) {
            ForEachWriteFault([&](const WriteFault& fault) {
                setUp(reward);
                int reached = 0;
                {
                    const FaultInjector faults(fault.Point, fault.Fault);
                    step(reward);
                    Stop();
                    reached = faults.Reached();
                }
                check(reward, fmt::format("{}, {}", reward.Name, fault.Name()));
                return reached;
            });
        }
    }

    /// Brings up the reward's claim button.
    void Offer(const Reward& reward)
    {
        reward.Offer(*this);
        EXPECT_TRUE(Find(reward.ClaimButton)) << reward.Name;
    }

    void Claim(const Reward& reward)
    {
        Click(reward.ClaimButton);
        RunFor(1);
    }

    /// After a start on what a trial left: the reward is paid at most once, recorded if paid, and its code used only
    /// then.
    void ExpectPaidAtMostOnce(const Reward& reward, const std::string& trial)
    {
        const int paid = Paid(reward);
        EXPECT_LE(paid, 1) << trial;
        EXPECT_EQ(reward.IsRecorded(), paid == 1) << trial;
        EXPECT_TRUE(_consumed == 0 || paid == 1) << trial << ": the server took a code never paid";
    }

    /// After a start on what a trial left, and another try: paid once, with the code used and nothing left to settle.
    void ExpectPaidOnceAtTheEnd(const Reward& reward, const std::string& trial)
    {
        Start();
        RunFor(1);
        ExpectPaidAtMostOnce(reward, trial);
        ExpectPaidOnceAfterAnotherTry(reward, trial);
        EXPECT_EQ(_consumed > 0, reward.Coins == 200) << trial;
        EXPECT_FALSE(Managers::SyncData().GetValue(SyncUserDataKeys::CLAIMS)) << trial << ": unsettled";
    }

    /// The player tries again, if the reward is still offered, and it is paid once in all.
    void ExpectPaidOnceAfterAnotherTry(const Reward& reward, const std::string& trial)
    {
        TryToClaim(reward);
        Restart();
        RunFor(1);
        EXPECT_EQ(Paid(reward), 1) << trial;
        EXPECT_TRUE(reward.IsRecorded()) << trial;
    }

    int _consumed = 0;
    /// The account that the preferences hold at every start, if any.
    std::string_view _account;
    int _coinsWithout = UserDataManager::StartingCoins;
    int _gemsWithout = 0;

private:
    std::optional<Platform::Preferences> _preferences;
};

TEST_F(ClaimsTest, EachRewardIsPaidOnceWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    const auto setUp = [this](const Reward& reward) {
        Begin();
        Offer(reward);
    };
    SweepEachReward(
        setUp, [this](const Reward& reward) { Claim(reward); },
        [this](const Reward& reward, const std::string& trial) { ExpectPaidOnceAtTheEnd(reward, trial); });
}

/// A backup is a second copy: whatever stands in its way, a claim goes as it would without one.
class ClaimsBesideABlockedBackup : public ClaimsTest, public WithParamInterface<BlockedBackup> {};

TEST_P(ClaimsBesideABlockedBackup, EachRewardIsPaidOnceWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    const auto setUp = [this](const Reward& reward) {
        // A save to back up, as a new player has once the first change is on the disk.
        Begin(R"({"coins":50})", &GetParam());
        Offer(reward);
    };
    SweepEachReward(
        setUp, [this](const Reward& reward) { Claim(reward); },
        [this](const Reward& reward, const std::string& trial) { ExpectPaidOnceAtTheEnd(reward, trial); });
}

INSTANTIATE_TEST_SUITE_P(Backups, ClaimsBesideABlockedBackup, ValuesIn(BlockedBackups()),
                         [](const auto& blocked) { return blocked.param.TestName(); });

TEST_F(ClaimsTest, EachRewardIsPaidOnceWhenThePreferencesAreCutInHalfAfterAnyWrite)
{
    const std::filesystem::path file = Outside().Data.Path() / "prefs.json";
    const auto setUp = [this](const Reward& reward) {
        Begin();
        Offer(reward);
    };
    SweepEachReward(
        setUp, [this](const Reward& reward) { Claim(reward); },
        [&](const Reward& reward, const std::string& trial) {
            const std::string text = Platform::Files::ReadText(file).value_or("");
            ASSERT_FALSE(Platform::Files::Write(file, text.substr(0, text.size() / 2)));
            Start();
            RunFor(1);
            ExpectPaidAtMostOnce(reward, trial);
            ExpectPaidOnceAfterAnotherTry(reward, trial);
        });
}

TEST_F(ClaimsTest, ASaveThatFailsDuringAClaimHoldsBackNoOtherPreference)
{
    const Reward& gems = Rewards()[1];
    Begin();
    gems.Offer(*this);
    {
        const FaultInjector faults(0, FaultInjector::Fault::Fail);
        Click(gems.ClaimButton);
        RunFor(1);
    }
    Player().SetIsSoundOn(false);
    RunFor(1);
    Restart();
    RunFor(1);
    EXPECT_FALSE(Player().IsSoundOn());
    EXPECT_EQ(Paid(gems), 1);
    EXPECT_TRUE(gems.IsRecorded());
}

TEST_F(ClaimsTest, ANoteInTheFormerLayoutIsFinishedAlike)
{
    Stop();
    WriteSave(R"({"coins":250,"claims":{"redeems":"SPRING","IsClaimedFollowFBReward":1,"bad":2}})");
    Start();
    RunFor(1);
    EXPECT_EQ(Platform::Preferences::Get().GetString("redeems"), "SPRING");
    EXPECT_TRUE(Player().IsClaimedFollowFBReward());
    EXPECT_EQ(_consumed, 1);
    EXPECT_EQ(Player().Coins(), 250);
    EXPECT_FALSE(Managers::SyncData().GetValue(SyncUserDataKeys::CLAIMS));
}

/// A signed-in player, and the account's copy kept as the development server keeps it.
class ClaimsAgainstAnAccount : public ClaimsTest {
protected:
    ClaimsAgainstAnAccount() { _account = SignedIn; }

    std::optional<Platform::HttpResponse> Serve(const Platform::HttpRequest& request) override
    {
        if (!request.Url.ends_with("accountData/v2")) {
            return ClaimsTest::Serve(request);
        }
        if (request.Method == "GET" && _isFetchFailing) {
            return Platform::HttpResponse{.Status = 503};
        }
        if (request.Method == "GET") {
            return _isFetchHeld ? std::nullopt
                                : std::optional(Platform::HttpResponse{
                                      .Status = 200, .Body = nlohmann::json{{"payload", _progress}}.dump()});
        }
        const auto body = nlohmann::json::parse(request.Body);
        if (body.value("lv", 0) < _progress.value("lv", 0)) {
            return Platform::HttpResponse{.Status = 200, .Body = R"({"code":40001001})"};
        }
        if (body.value("lv", 0) > _progress.value("lv", 0)) {
            _progress = body;
        } else {
            // Sets are united, and numbers taken as they come.
            for (const auto& [key, value] : body.items()) {
                nlohmann::json& held = _progress[key];
                if (value.is_array() && held.is_array()) {
                    for (const auto& member : value) {
                        if (std::ranges::find(held, member) == held.end()) {
                            held.push_back(member);
                        }
                    }
                } else {
                    held = value;
                }
            }
        }
        ++_uploadsTaken;
        // The server keeps it, but the game has given up on the answer by the time it comes.
        return _isAnswerLost ? Platform::HttpResponse{.Error = "timed out"}
                             : Platform::HttpResponse{.Status = 200, .Body = R"({"code":0})"};
    }

    /// The device, its disk and the account agree, and nothing is left to send.
    void ExpectInStep(const std::string& trial)
    {
        EXPECT_EQ(Player().CurrentPuzzleIndex(), _progress.value("lv", 0)) << trial;
        EXPECT_EQ(_progress.value("coins", UserDataManager::StartingCoins), Player().Coins()) << trial;
        EXPECT_EQ(_progress.value("gems", 0), Player().Gems()) << trial;
        EXPECT_EQ(ReadSave()["coins"], Player().Coins()) << trial;
        EXPECT_EQ(Sorted(ReadSave()["claim_ids"]), Sorted(_progress["claim_ids"])) << trial;
        EXPECT_FALSE(Managers::SyncData().GetValue(SyncUserDataKeys::UNSENT)) << trial;
        EXPECT_FALSE(_progress.contains("unsent") || _progress.contains("claims")) << trial;
    }

    /// After a start on what a trial left, and another try: paid once, and in step with the account each time.
    void ExpectPaidOnceAndInStep(const Reward& reward, const std::string& trial)
    {
        Start();
        RunFor(1);
        ExpectPaidAtMostOnce(reward, trial);
        ExpectInStep(trial);
        ExpectPaidOnceAfterAnotherTry(reward, trial);
        ExpectInStep(trial);
    }

    nlohmann::json ReadSave()
    {
        return nlohmann::json::parse(*Platform::Files::ReadText(Outside().Data.Path() / "sync_data"));
    }

    /// Each side keeps a set in an order of its own.
    static nlohmann::json Sorted(nlohmann::json set)
    {
        std::sort(set.begin(), set.end());
        return set;
    }

    nlohmann::json _progress;
    bool _isFetchHeld = false;
    bool _isFetchFailing = false;
    bool _isAnswerLost = false;
    int _uploadsTaken = 0;
};

/// A signed-in player on the account's level, with something in the way of a backup.
class ClaimsAgainstAnAccountBesideABlockedBackup : public ClaimsAgainstAnAccount,
                                                   public WithParamInterface<BlockedBackup> {};

TEST_P(ClaimsAgainstAnAccountBesideABlockedBackup, EachRewardReachesTheAccountWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    constexpr char InStep[] = R"({"lv":7,"classic":6,"boss":1,"coins":1000,"gems":8})";
    _coinsWithout = 1000;
    _gemsWithout = 8;
    SweepEachReward(
        [&](const Reward& reward) {
            _progress = nlohmann::json::parse(InStep);
            Begin(InStep, &GetParam());
            RunUntil(&Managers::IsReady);
            Offer(reward);
        },
        [this](const Reward& reward) { Claim(reward); },
        [this](const Reward& reward, const std::string& trial) { ExpectPaidOnceAndInStep(reward, trial); });
}

INSTANTIATE_TEST_SUITE_P(Backups, ClaimsAgainstAnAccountBesideABlockedBackup, ValuesIn(BlockedBackups()),
                         [](const auto& blocked) { return blocked.param.TestName(); });

/// A signed-in player a level behind the account, whose first fetch is answered only after the claim: in the same run,
/// or at the next start.
class ClaimsBeforeTheFirstMerge : public ClaimsAgainstAnAccount {
protected:
    static constexpr char Behind[] = R"({"lv":12,"classic":11,"boss":1,"coins":100,"gems":5})";

    ClaimsBeforeTheFirstMerge() { _coinsWithout = 1000; }

    /// With the account's balances, when it has any.
    void BeginBehind(const nlohmann::json& balances = {{"coins", 1000}, {"gems", 0}})
    {
        _progress = nlohmann::json::parse(R"({"lv":13,"classic":12,"boss":1})");
        _progress.update(balances);
        _coinsWithout = _progress.value("coins", UserDataManager::StartingCoins);
        _gemsWithout = _progress.value("gems", 0);
        _isFetchHeld = true;
        Begin(Behind);
        RunUntil(&Managers::IsReady);
    }

    /// The balances of an account that holds what the device holds once the reward is paid, but not the reward.
    static nlohmann::json AsTheDeviceAfter(const Reward& reward)
    {
        return {{"coins", 100 + reward.Coins}, {"gems", 5 + reward.Gems}};
    }

    /// For each reward, once against an account with more than the device, and once with as much as the device has
    /// when it has been paid.
    void ForEachAccount(const std::function<void(const Reward&, const nlohmann::json& balances)>& trial)
    {
        for (const Reward& reward : Rewards()) {
            for (const nlohmann::json& balances :
                 {nlohmann::json{{"coins", 1000}, {"gems", 0}}, AsTheDeviceAfter(reward)}) {
                SCOPED_TRACE(fmt::format("{}, the account holding {}", reward.Name, balances.dump()));
                trial(reward, balances);
            }
        }
    }
};

TEST_F(ClaimsBeforeTheFirstMerge, ARewardClaimedBeforeALateFetchIsKeptByTheMergeAndReachesTheAccount)
{
    ForEachAccount([this](const Reward& reward, const nlohmann::json& balances) {
        BeginBehind(balances);
        TryToClaim(reward);
        ASSERT_EQ(Player().Coins(), 100 + reward.Coins);
        Outside().Http.Answer("accountData/v2", {.Status = 200, .Body = nlohmann::json{{"payload", _progress}}.dump()});
        _isFetchHeld = false;
        RunFor(1);
        EXPECT_EQ(Paid(reward), 1);
        ExpectInStep(reward.Name);
        EXPECT_EQ(_consumed, reward.Coins == 200 ? 1 : 0);
    });
}

TEST_F(ClaimsBeforeTheFirstMerge, ARewardIsAddedToTheAccountsBalanceWhateverItHolds)
{
    const Reward& code = Rewards()[0];
    const Reward& follow = Rewards()[1];
    // The account's balance, and what the player has once the merge has given the reward back.
    for (const auto& [reward, balances, coins, gems] : {
             std::tuple{&code, R"({"coins":299})", 499, 0},
             {&code, R"({"coins":300})", 500, 0},
             {&code, R"({"coins":301})", 501, 0},
             {&code, "{}", UserDataManager::StartingCoins + 200, 0},
             {&follow, R"({"coins":1000,"gems":24})", 1000, 44},
             {&follow, R"({"coins":1000,"gems":25})", 1000, 45},
             {&follow, R"({"coins":1000})", 1000, 20},
         }) {
        const std::string trial = fmt::format("{}, the account holding {}", reward->Name, balances);
        BeginBehind(nlohmann::json::parse(balances));
        TryToClaim(*reward);
        _isFetchHeld = false;
        Outside().Http.Answer("accountData/v2", {.Status = 200, .Body = nlohmann::json{{"payload", _progress}}.dump()});
        RunFor(1);
        EXPECT_EQ(std::pair(Player().Coins(), Player().Gems()), std::pair(coins, gems)) << trial;
        ExpectInStep(trial);
    }
}

TEST_F(ClaimsBeforeTheFirstMerge, EachRewardIsKeptByTheMergeWhicheverWriteIsTheLastBeforeAKill)
{
    nlohmann::json balances;
    const auto setUp = [&](const Reward& reward) {
        BeginBehind(balances);
        Offer(reward);
    };
    for (const bool isEqual : {false, true}) {
        SweepEachReward(
            [&](const Reward& reward) {
                balances = isEqual ? AsTheDeviceAfter(reward) : nlohmann::json{{"coins", 1000}, {"gems", 0}};
                setUp(reward);
            },
            [this](const Reward& reward) { Claim(reward); },
            [this](const Reward& reward, const std::string& trial) {
                _isFetchHeld = false;
                ExpectPaidOnceAndInStep(reward, trial);
                EXPECT_EQ(_consumed > 0, reward.Coins == 200) << trial;
            });
    }
}

TEST_F(ClaimsBeforeTheFirstMerge, EachRewardReachesTheAccountWhicheverWriteOfTheMergeIsTheLastBeforeAKill)
{
    for (const bool isEqual : {false, true}) {
        const auto setUp = [&](const Reward& reward) {
            BeginBehind(isEqual ? AsTheDeviceAfter(reward) : nlohmann::json{{"coins", 1000}, {"gems", 0}});
            TryToClaim(reward);
            _isFetchHeld = false;
        };
        const auto merge = [this](const Reward&) {
            Outside().Http.Answer("accountData/v2",
                                  {.Status = 200, .Body = nlohmann::json{{"payload", _progress}}.dump()});
            RunFor(1);
        };
        SweepEachReward(setUp, merge, [this](const Reward& reward, const std::string& trial) {
            Start();
            RunFor(1);
            EXPECT_EQ(Paid(reward), 1) << trial;
            ExpectInStep(trial);
        });
    }
}

TEST_F(ClaimsBeforeTheFirstMerge, AnAmountUnsentInTheFormerLayoutIsGivenBackAsOneClaim)
{
    _progress = nlohmann::json::parse(R"({"lv":13,"classic":12,"boss":1,"coins":1000,"gems":0})");
    Begin(R"({"lv":12,"classic":11,"boss":1,"coins":300,"gems":25,"unsent":{"coins":200,"gems":20}})");
    RunFor(1);
    EXPECT_EQ(std::pair(Player().Coins(), Player().Gems()), std::pair(1200, 20));
    ExpectInStep("the former layout");
    EXPECT_EQ(_progress["claim_ids"].size(), 1u);
}

TEST_F(ClaimsBeforeTheFirstMerge, ASignOutMergesTheRewardIntoTheAccountBeforeItLeaves)
{
    for (const Reward& reward : Rewards()) {
        BeginBehind();
        Outside().Http.Answer("accountData/v2", {.Status = 503});
        _isFetchHeld = false;
        _isFetchFailing = true;
        TryToClaim(reward);
        // The sign-out's own fetch is the first to be answered.
        _isFetchFailing = false;
        std::vector<bool> results;
        Managers::Account().SignOut(
            [&](auto result) { results.push_back(result == AccountManager::ChangeResult::Done); });
        RunFor(3);
        EXPECT_THAT(results, ElementsAre(true)) << reward.Name;
        EXPECT_EQ(_progress["coins"], 1000 + reward.Coins) << reward.Name;
        EXPECT_EQ(_progress["gems"], reward.Gems) << reward.Name;
    }
}

/// A signed-in player on the account's level, whose upload of a claim reaches the account but whose answer is lost.
/// Before the next start, another device of the player's may change the account, or the player a balance.
class ClaimsWhoseAnswerIsLost : public ClaimsAgainstAnAccount {
protected:
    enum class Meanwhile { Nothing, AnotherDeviceEarns, ThePlayerSpends };

    static constexpr char InStep[] = R"({"lv":7,"classic":6,"boss":1,"coins":1000,"gems":8})";
    static constexpr int Earned = 20;
    static constexpr int Spent = 30;

    void BeginInStep()
    {
        _progress = nlohmann::json::parse(InStep);
        _isAnswerLost = false;
        Begin(InStep);
        RunUntil(&Managers::IsReady);
        _isAnswerLost = true;
        _uploadsTaken = 0;
        _happened = Meanwhile::Nothing;
    }

    /// Up to the end of the run in which the reward was claimed.
    void Happen(Meanwhile meanwhile)
    {
        _happened = meanwhile;
        if (meanwhile == Meanwhile::AnotherDeviceEarns) {
            _progress["coins"] = _progress.value("coins", 0) + Earned;
            _progress["gems"] = _progress.value("gems", 0) + Earned;
        }
        if (meanwhile == Meanwhile::ThePlayerSpends) {
            ASSERT_TRUE(Player().UseCoins(Spent, CoinUseWay::UpgradeBuild));
        }
    }

    /// What the player has at the next start, as the reward is paid once: the account's copy holds the reward, and
    /// on one level the larger balance wins, as ever.
    std::pair<int, int> Expected(const Reward& reward) const
    {
        const int earned = _happened == Meanwhile::AnotherDeviceEarns ? Earned : 0;
        return {1000 + reward.Coins + earned, 8 + reward.Gems + earned};
    }

    static constexpr std::array AllMeanwhile{Meanwhile::Nothing, Meanwhile::AnotherDeviceEarns,
                                             Meanwhile::ThePlayerSpends};

    static std::string NameOf(Meanwhile meanwhile)
    {
        constexpr std::array<const char*, 3> Names{"nothing else", "another device earning", "a spend"};
        return Names.at(static_cast<std::size_t>(meanwhile));
    }

    Meanwhile _happened = Meanwhile::Nothing;
};

TEST_F(ClaimsWhoseAnswerIsLost, TheNextStartPaysTheRewardOnceWhatEverHappensMeanwhile)
{
    for (const Reward& reward : Rewards()) {
        for (const Meanwhile meanwhile : AllMeanwhile) {
            const std::string trial = fmt::format("{}, then {}", reward.Name, NameOf(meanwhile));
            BeginInStep();
            TryToClaim(reward);
            ASSERT_EQ(_uploadsTaken, 1) << trial;
            Happen(meanwhile);
            Stop();
            _isAnswerLost = false;
            Start();
            RunFor(1);
            EXPECT_EQ(std::pair(Player().Coins(), Player().Gems()), Expected(reward)) << trial;
            ExpectInStep(trial);
        }
    }
}

TEST_F(ClaimsWhoseAnswerIsLost, EachRewardIsPaidOnceWhicheverWriteOfTheClaimOrOfTheNextMergeIsTheLastBeforeAKill)
{
    for (const Meanwhile meanwhile : {Meanwhile::AnotherDeviceEarns, Meanwhile::ThePlayerSpends}) {
        // The claim, its lost upload and what happens meanwhile go wrong at each write, and the next start is sound.
        SweepEachReward(
            [this](const Reward& reward) {
                BeginInStep();
                Offer(reward);
            },
            [&](const Reward& reward) {
                Claim(reward);
                if (_uploadsTaken > 0) {
                    Happen(meanwhile);
                }
            },
            [&](const Reward& reward, const std::string& trial) {
                _isAnswerLost = false;
                Start();
                RunFor(1);
                TryToClaim(reward);
                Restart();
                RunFor(1);
                EXPECT_EQ(std::pair(Player().Coins(), Player().Gems()), Expected(reward))
                    << trial << ", then " << NameOf(_happened);
                ExpectInStep(trial);
            });
        // The claim's run is sound, and the next start's merge goes wrong at each write.
        SweepEachReward(
            [&](const Reward& reward) {
                BeginInStep();
                TryToClaim(reward);
                Happen(meanwhile);
                Stop();
                _isAnswerLost = false;
            },
            [this](const Reward&) {
                Start();
                RunFor(1);
            },
            [&](const Reward& reward, const std::string& trial) {
                Start();
                RunFor(1);
                EXPECT_EQ(std::pair(Player().Coins(), Player().Gems()), Expected(reward))
                    << trial << ", then " << NameOf(_happened);
                ExpectInStep(trial);
            });
    }
}

/// A bonus code claimed while the game talks with the server about the account.
class ClaimsOnline : public DialogTest {
protected:
    static constexpr char Link[] = "corvex://push/b/SPRING";
    static constexpr char Consume[] = "bonus/consume/SPRING";

    ClaimsOnline() { KeepPreferencesOnDisk(); }

    void StartSignedIn(std::string_view account)
    {
        WriteSave(R"({"lv":5,"coins":100})");
        ASSERT_FALSE(Platform::Files::Write(PreferencesFile(), nlohmann::json{{"ACCOUNT", account}}.dump()));
        Launch();
        Managers::Deeplink().Handler = std::make_unique<DeeplinkHandler>(&BonusPanel::Show);
        if (Managers::Account().IsSignedIn()) {
            Answer("accountData", R"({"payload":{"lv":5,"coins":100}})");
        }
        RunFor(0.5);
    }

    /// Up to the consume request, which waits for an answer.
    void Claim()
    {
        Outside().Links.Activate(Link);
        RunFor(0.6);
        Answer(Consume, R"({"status":0,"content":{"type":"COINS","count":200}})");
        Settle();
        Click("BonusPanel/ClaimBtn");
        RunFor(0.5);
        ASSERT_THAT(TakeRequests(), Contains(fmt::format("POST {}", Consume)));
    }

    /// The claims' ids that the save holds, as an upload carries them.
    std::string ClaimIds()
    {
        return nlohmann::json::parse(*Platform::Files::ReadText(SaveFile()))
            .value("claim_ids", nlohmann::json())
            .dump();
    }

    static std::string TokenOf(const Platform::HttpRequest& request)
    {
        for (const auto& header : request.Headers) {
            if (header.Name == "X-CVX-SESSION-TOKEN") {
                return header.Value;
            }
        }
        return "";
    }
};

TEST_F(ClaimsOnline, ASignOutWaitsForAClaimAndUploadsItsMoneyWithoutTheNote)
{
    StartSignedIn(SignedIn);
    Claim();
    Managers::Account().SignOut([](auto) {});
    RunFor(1);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Answer(Consume, R"({"status":0})");
    RunFor(0.5);
    EXPECT_THAT(TakeRequests(),
                ElementsAre(fmt::format(R"(POST accountData/v2 {{"lv":5,"coins":300,"claim_ids":{}}})", ClaimIds())));
    Answer("accountData", R"({"code":0})");
    RunFor(1);

    const auto consumes = std::ranges::count_if(Outside().Http.Requests(), [](const auto& request) {
        return request.Method == "POST" && request.Url.ends_with(Consume) && TokenOf(request) == "one";
    });
    EXPECT_EQ(consumes, 1);
    EXPECT_FALSE(Managers::Account().IsSignedIn());
}

TEST_F(ClaimsOnline, ASignOutGivesUpOnAClaimThatCannotReachTheDiskAndWorksOnceItHas)
{
    StartSignedIn(SignedIn);
    TakeRequests();
    std::vector<bool> results;
    const auto signOut = [&] {
        Managers::Account().SignOut(
            [&](auto result) { results.push_back(result == AccountManager::ChangeResult::Done); });
        RunFor(16);
    };
    {
        const Platform::Files::FaultInjector full(0, Platform::Files::FaultInjector::Fault::Stop);
        Open(GemBonusPanel::PATH);
        Click("GemBonusPanel/ClaimBtn");
        signOut();
    }
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(Managers::Account().IsSignedIn());
    EXPECT_THAT(TakeRequests(), IsEmpty()) << "nothing is uploaded while the claim is paid";

    RunFor(2);
    Managers::Account().SignOut([&](auto result) { results.push_back(result == AccountManager::ChangeResult::Done); });
    RunFor(2);
    EXPECT_THAT(
        TakeRequests(),
        ElementsAre(fmt::format(R"(POST accountData/v2 {{"lv":5,"coins":100,"gems":20,"claim_ids":{}}})", ClaimIds())));
    Answer("accountData", R"({"code":0})");
    RunFor(0.5);
    EXPECT_THAT(results, ElementsAre(false, true));
}

/// How a copy from the server that is further on comes in while the code is being paid.
enum class Merge { AfterSigningIn, AfterAnOldUpload, BetweenTheClaimsTwoWrites };

/// With the coins that the copy holds: more than the device has once it is paid, or as many.
class ClaimsMerged : public ClaimsOnline, public WithParamInterface<std::tuple<Merge, int>> {};

TEST_P(ClaimsMerged, ReplaceTheDocumentButKeepTheClaimsMoney)
{
    const auto [merge, copiedCoins] = GetParam();
    const std::string copy = fmt::format(R"({{"payload":{{"lv":30,"coins":{}}}}})", copiedCoins);
    StartSignedIn(merge == Merge::AfterSigningIn ? Anonymous : SignedIn);
    if (merge == Merge::AfterAnOldUpload) {
        Player().SetGems(1);
        Managers::SyncData().UploadIfDirty();
        Answer("accountData", R"({"code":40001001})");
    }
    if (merge == Merge::BetweenTheClaimsTwoWrites) {
        // The money is saved at the end of the claim's frame, its record in the next, with the merge.
        Managers::SyncData().SyncWithServer();
        Outside().Links.Activate(Link);
        RunFor(0.6);
        Answer(Consume, R"({"status":0,"content":{"type":"COINS","count":200}})");
        Settle();
        Tap(Interface::ScreenRect(Get("BonusPanel/ClaimBtn")).Center());
        Answer("accountData", copy);
    } else {
        Claim();
        if (merge == Merge::AfterSigningIn) {
            Managers::Account().BindGoogle("token");
            Answer("bindGoogle", R"({"user":{"Id":2,"Token":"two"}})");
        } else {
            Managers::SyncData().UploadIfDirty();
        }
        RunFrames(2);
        Answer("accountData", copy);
    }
    RunFor(0.5);
    Answer(Consume, R"({"status":0})");
    RunFor(1);
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 30);
    EXPECT_EQ(Player().Coins(), copiedCoins + 200);

    StartManagers();
    RunFor(1);
    EXPECT_EQ(Player().Coins(), copiedCoins + 200) << "after a restart";
    EXPECT_EQ(Platform::Preferences::Get().GetString("redeems"), "SPRING");
}

std::string NameOf(const TestParamInfo<std::tuple<Merge, int>>& info)
{
    constexpr std::array<const char*, 3> Names{"AfterSigningIn", "AfterAnOldUpload", "BetweenTheClaimsTwoWrites"};
    const auto [merge, coins] = info.param;
    return fmt::format("{}With{}", Names.at(static_cast<std::size_t>(merge)), coins);
}

INSTANTIATE_TEST_SUITE_P(
    Merges, ClaimsMerged,
    Combine(Values(Merge::AfterSigningIn, Merge::AfterAnOldUpload, Merge::BetweenTheClaimsTwoWrites), Values(500, 300)),
    NameOf);

}  // namespace
}  // namespace Velmora
