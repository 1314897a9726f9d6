#include "core/OnlineTest.h"
#include "support/WriteFaults.h"

#include <set>

namespace Velmora {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Result = AccountManager::SignInResult;

class AccountTest : public OnlineTest {
protected:
    static AccountManager& Account() { return Managers::Account(); }

    std::string StoredAccount() { return Outside().Preferences.GetString("ACCOUNT", "nothing"); }

    void ListenForResults()
    {
        _listener = Account().OnSignInChanged.Connect([this](Result result) { _results.push_back(result); });
    }

    std::vector<Result> TakeResults() { return std::exchange(_results, {}); }

private:
    std::vector<Result> _results;
    Connection _listener;
};

TEST_F(AccountTest, RegistersOnceAndAlwaysAnonymously)
{
    Launch("{damaged");
    EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith(R"(POST user/register {"package_name":"app.velmora.play",)")));
    Answer("register", R"({"id":1,"TOKEN":"one","Type":2})");
    EXPECT_EQ(StoredAccount(), Anonymous);
    EXPECT_EQ(RemoteConfig().UserId, "1");

    Launch();
    EXPECT_TRUE(Account().IsStarted());
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(AccountTest, StartsUnregisteredAfterAUselessAnswer)
{
    for (const char* answer : {"", "[]", R"({"Id":1})", R"({"Id":1,"Token":7})"}) {
        Launch();
        Answer("register", answer);
        EXPECT_TRUE(Account().IsStarted()) << answer;
        EXPECT_EQ(StoredAccount(), "nothing") << answer;
    }
}

TEST_F(AccountTest, TakesOverALegacyToken)
{
    for (const auto& [token, id] : {std::pair{"42_abc", 42}, {"42", 0}, {"x_1", 0}}) {
        Outside().Preferences.SetString("TOKEN", token);
        Launch();
        EXPECT_FALSE(Outside().Preferences.Has("TOKEN"));

        Launch();
        EXPECT_EQ(Account().UserToken(), token);
        EXPECT_EQ(Account().GetUserId(), id);
    }
}

TEST_F(AccountTest, BindsToGoogleOnceHoweverOftenItIsAsked)
{
    Launch(Anonymous);
    ListenForResults();
    Account().SignInGoogle();
    Account().SignInGoogle();
    RunFrames(3);
    EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith(R"(POST user/bindGoogle {"idToken":")")));

    Answer("bindGoogle", R"({"user":{"Id":2,"Token":"two"}})");
    Answer("accountData", R"({"payload":{"lv":30}})");
    EXPECT_THAT(TakeResults(), ElementsAre(Result::Success));
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 30);
    EXPECT_FALSE(Account().IsSigningIn());
}

TEST_F(AccountTest, StaysBoundWhenOnlyTheSynchronisationFails)
{
    Launch(Anonymous);
    ListenForResults();
    Account().SignInFacebook();
    RunFrames(4);
    Answer("bindFacebook", R"({"user":{"Id":2,"Token":"two","Name":"Ann"}})");
    Fail("accountData");

    EXPECT_THAT(TakeResults(), ElementsAre(Result::PartialSuccess));
    EXPECT_EQ(StoredAccount(), R"({"Id":2,"Token":"two","Name":"Ann","Avatar":null,"Type":1})");
}

TEST_F(AccountTest, ReportsEachFailedBindingOnceAndKeepsItsRecord)
{
    Launch(Anonymous);
    ListenForResults();
    Account().SignInApple();
    Account().BindGoogle("");
    Account().BindApple("[]");
    for (const char* answer : {"", R"({"user":1})", R"({"user":{"Id":2}})"}) {
        Account().BindGoogle("token");
        Answer("bindGoogle", answer);
    }

    EXPECT_EQ(TakeResults(), std::vector(6, Result::Fail));
    EXPECT_EQ(StoredAccount(), Anonymous);
}

TEST_F(AccountTest, IsGoneAfterSigningOutEvenIfNoNewOneComes)
{
    WriteSave(R"({"lv":30})");
    Launch(SignedIn);
    Player().SetCurrentCarSkinId(7);
    Player().SetIsSoundOn(false);
    Player().SetGdprStatus(GDPRStatus::Rejected);
    Account().SignOut([](auto) {});
    Answer("accountData", R"({"payload":{"lv":30}})");
    RunFor(0.5);  // The device forgets the player before it registers anew.
    Fail("register");

    Launch();
    EXPECT_FALSE(Account().IsRegistered());
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 0);
    EXPECT_EQ(Player().CurrentCarSkinId(), 3);
    EXPECT_TRUE(Player().IsSoundOn());
    EXPECT_EQ(Player().GdprStatus(), GDPRStatus::Rejected);
}

TEST_F(AccountTest, IsDeletedOnlyWhenTheServerAgreesOrNoLongerKnowsIt)
{
    using enum AccountManager::ChangeResult;
    for (const auto& [status, isDeleted] : {std::pair{500, false}, {200, true}, {401, true}}) {
        WriteSave(R"({"lv":30})");
        Launch(SignedIn);
        std::vector<AccountManager::ChangeResult> results;
        Account().DeleteAccount([&](auto result) { results.push_back(result); });
        RunFrames(3);  // The device makes sure of its disk first.
        Answer("api/user", "", status);
        RunFor(0.5);
        EXPECT_THAT(results, ElementsAre(isDeleted ? Done : Refused)) << status;
        EXPECT_EQ(Account().IsSignedIn(), !isDeleted) << status;
        EXPECT_EQ(Player().CurrentPuzzleIndex(), isDeleted ? 0 : 30) << status;
        if (isDeleted) {
            Fail("register");
        }
    }
}

TEST_F(AccountTest, ASignOutOfAnAccountThatTheServerNoLongerKnowsKeepsTheProgressForANewAnonymousPlayer)
{
    using enum AccountManager::ChangeResult;
    WriteSave(R"({"lv":30,"coins":900,"gems":30})");
    Launch(SignedIn);
    std::vector<AccountManager::ChangeResult> results;
    const auto note = [&](auto result) { results.push_back(result); };
    // A server that is down holds the sign-out back, as ever.
    Fail("accountData");
    Account().SignOut(note);
    RunFrames(3);
    Fail("accountData");
    EXPECT_FALSE(Account().IsGone());
    // One that no longer knows the account says so, and the player has been told before anything changes.
    Account().SignOut(note);
    RunFrames(3);
    Answer("accountData", "", 401);
    EXPECT_THAT(results, ElementsAre(NotUploaded, Gone));
    EXPECT_TRUE(Account().IsSignedIn());
    EXPECT_TRUE(Account().IsGone());
    TakeRequests();

    Account().SignOut(note);
    RunFor(0.5);
    EXPECT_THAT(results, ElementsAre(NotUploaded, Gone, Done));
    EXPECT_FALSE(Account().IsSignedIn());
    EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith("POST user/register")));
    Answer("register", R"({"Id":3,"Token":"three"})");
    Launch();
    EXPECT_EQ(StoredAccount(), R"({"Id":3,"Token":"three","Name":null,"Avatar":null,"Type":0})");
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 30);
    EXPECT_EQ(Player().Coins(), 900);
    EXPECT_EQ(Player().Gems(), 30);
}

TEST_F(AccountTest, AnAnonymousAccountThatTheServerNoLongerKnowsGivesWayToANewOneThatCanSignIn)
{
    WriteSave(R"({"lv":8,"coins":120})");
    Launch(Anonymous);
    ListenForResults();
    Account().SignInGoogle();
    RunFrames(3);
    TakeRequests();
    Answer("bindGoogle", "", 401);
    EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith("POST user/register")));
    Answer("register", R"({"Id":3,"Token":"three"})");
    EXPECT_EQ(Account().UserToken(), "three");
    EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith("POST user/bindGoogle")));
    EXPECT_THAT(TakeResults(), IsEmpty());

    Answer("bindGoogle", R"({"user":{"Id":2,"Token":"two"}})");
    Answer("accountData", R"({"payload":{"lv":5}})");
    EXPECT_THAT(TakeResults(), ElementsAre(Result::Success));
    EXPECT_EQ(Account().UserToken(), "two");
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 8);
    EXPECT_EQ(Player().Coins(), 120);
}

/// The game's server, answering at once: the document of each account, by its session token.
class AccountServer {
public:
    std::map<std::string, nlohmann::json> Copies;
    std::vector<std::string> Deleted;

    std::optional<Platform::HttpResponse> Answer(const Platform::HttpRequest& request)
    {
        const auto answer = [](const nlohmann::json& body) {
            return Platform::HttpResponse{.Status = 200, .Body = body.dump()};
        };
        if (std::ranges::find(Deleted, TokenOf(request)) != Deleted.end()) {
            return Platform::HttpResponse{.Status = 401, .Error = "401"};
        }
        if (request.Url.ends_with("user/register")) {
            return answer({{"Id", 3}, {"Token", "three"}});
        }
        if (request.Url.ends_with("user/bindGoogle")) {
            return answer({{"user", {{"Id", 2}, {"Token", "two"}}}});
        }
        if (request.Method == "DELETE" && request.Url.ends_with("api/user")) {
            Deleted.push_back(TokenOf(request));
            return answer(nlohmann::json::object());
        }
        if (!request.Url.ends_with("accountData/v2")) {
            return Platform::HttpResponse{.Error = "offline"};
        }
        nlohmann::json& copy = Copies[TokenOf(request)];
        if (copy.is_null()) {
            copy = nlohmann::json::object();
        }
        if (request.Method == "GET") {
            return answer({{"payload", copy}});
        }
        const nlohmann::json upload = nlohmann::json::parse(request.Body);
        if (upload.value("lv", 0) < copy.value("lv", 0)) {
            return answer({{"code", 40001001}});
        }
        copy.update(upload);
        return answer({{"code", 0}});
    }

private:
    static std::string TokenOf(const Platform::HttpRequest& request)
    {
        const auto header = std::ranges::find(request.Headers, "X-CVX-SESSION-TOKEN", &Platform::HttpHeader::Name);
        return header == request.Headers.end() ? "" : header->Value;
    }
};

/// Signing in and out, and merging, with each of their writes to the disk failing, or the last before a kill. The next
/// start is offline, so that it shows what the device kept.
class AccountChanges : public OnlineTest {
protected:
    struct Account {
        std::string Save;
        std::string Stored;
        std::map<std::string, nlohmann::json> Server;
    };

    AccountChanges() { KeepPreferencesOnDisk(); }
    ~AccountChanges() override
    {
        StopManagers();
        ClearObstacles();
    }

    /// Whatever stood in the way of a backup, or of the save, so that the folder can go.
    void ClearObstacles()
    {
        SetImmutable(SaveFile(), false);
        for (const auto& obstacles : {BlockedBackups(), UnremovableBackups()}) {
            for (const BlockedBackup& each : obstacles) {
                each.Clear(Outside().Data.Path());
            }
        }
    }

    StateChange Change(const Account& start, std::function<void()> make, bool isLaunchPartOfTheChange = false)
    {
        const auto launch = [this] {
            Outside().Http.SetServer([this](const auto& request) { return _server.Answer(request); });
            Launch();
            RunFor(0.5);
        };
        return {.Begin =
                    [this, start, launch, isLaunchPartOfTheChange] {
                        StopManagers();
                        ClearObstacles();
                        // With a backup of the save, as any save after the first leaves it.
                        WriteSave(start.Save);
                        ASSERT_FALSE(Platform::Files::Write(std::filesystem::path(SaveFile()) += ".bak", start.Save));
                        // With the backup in step, as every write leaves it.
                        const std::string preferences = nlohmann::json{{"ACCOUNT", start.Stored}, {"sound", 0}}.dump();
                        for (const std::filesystem::path& file : {PreferencesFile(), PreferencesBackup()}) {
                            ASSERT_FALSE(Platform::Files::Write(file, preferences));
                        }
                        if (_blocked) {
                            _blocked->Block(Outside().Data.Path());
                        }
                        _server.Copies = start.Server;
                        _server.Deleted.clear();
                        if (!isLaunchPartOfTheChange) {
                            launch();
                        }
                    },
                .Make =
                    [launch, make, isLaunchPartOfTheChange] {
                        if (isLaunchPartOfTheChange) {
                            launch();
                        }
                        make();
                    },
                .Close = [this] { StopManagers(); },
                .NextStart =
                    [this] {
                        Outside().Http.SetServer(
                            [](const auto&) { return Platform::HttpResponse{.Error = "offline"}; });
                        Launch();
                        RunFor(0.5);
                        return ReadPersistedState(Outside().Data.Path(),
                                                  {"sync_data", "prefs.json ACCOUNT", "prefs.json sound"});
                    }};
    }

    /// An anonymous player at lv 5 signs in to the login of another device's account, which is at lv 30.
    StateChange SignInFurtherOn()
    {
        return Change(FurtherOn(), [this] {
            Managers::Account().BindGoogle("token");
            RunFor(1);
        });
    }

    /// What a kill may leave of the sign-in: signed in and not yet merged, which the next start that reaches the
    /// server merges.
    PersistedState SignedInNotYetMerged(const StateChange& signIn)
    {
        PersistedState bound = Without(signIn.Result(), {"sync_data"});
        EXPECT_TRUE(bound.contains("prefs.json ACCOUNT"));
        bound.merge(Without(Change(FurtherOn(), [] {}).Result(), {"prefs"}));
        return bound;
    }

    static Account FurtherOn()
    {
        return {.Save = R"({"lv":5,"coins":100,"cars":[5]})",
                .Stored = Anonymous,
                .Server = {{"two", {{"lv", 30}, {"coins", 40}}}}};
    }

    // The signed-in account's record as the game writes it, and as a deletion notes itself in it.
    static constexpr char SignedInAsWritten[] = R"({"Id":1,"Token":"one","Name":null,"Avatar":null,"Type":2})";
    static constexpr char BeingDeleted[] =
        R"({"Id":1,"Token":"one","Name":null,"Avatar":null,"Type":2,"Deleting":true})";

    /// A player signed in at lv 5 with 300 coins, which the account holds too.
    static Account SignedInInStep()
    {
        return {.Save = R"({"lv":5,"coins":300})",
                .Stored = SignedInAsWritten,
                .Server = {{"one", {{"lv", 5}, {"coins", 300}}}}};
    }

    /// The two ways of giving up the account: a sign-out, and a deletion of the account.
    std::vector<std::pair<std::string, StateChange>> GivingUpTheAccount()
    {
        return {{"a sign-out", Change(SignedInInStep(),
                                      [this] {
                                          Managers::Account().SignOut([](auto) {});
                                          RunFor(2);
                                      })},
                {"a deletion", Change(SignedInInStep(), [this] {
                     Managers::Account().DeleteAccount([](auto) {});
                     RunFor(2);
                 })}};
    }

    using GiveUp = std::function<void(AccountManager::ChangeCallback)>;

    /// The same two, each with its own ending.
    static std::vector<std::pair<std::string, GiveUp>> WaysToGiveUp()
    {
        return {{"a sign-out", [](auto done) { Managers::Account().SignOut(std::move(done)); }},
                {"a deletion", [](auto done) { Managers::Account().DeleteAccount(std::move(done)); }}};
    }

    /// What giving up the account may leave besides the state from before and after it: the account with some of what
    /// it resets gone, or nothing at all. What remains is made whole by the next start that reaches the server, which
    /// merges the account's progress, or registers a new one. Never the old progress without the old account.
    std::vector<PersistedState> PartlyGivenUp(std::string_view way)
    {
        const PersistedState signedIn = Change(SignedInInStep(), [] {}).Result();
        std::vector<PersistedState> partly{Without(signedIn, {"prefs.json sound"}), Without(signedIn, {"sync_data"}),
                                           Without(signedIn, {"prefs.json sound", "sync_data"})};
        // A deletion notes itself in the account's record before the server hears of it, and the note leaves with
        // the record: the next start that reaches the server finishes the deletion, or forgets the note.
        if (way == "a deletion") {
            for (PersistedState noted : {signedIn, partly[0], partly[1], partly[2]}) {
                noted["prefs.json ACCOUNT"] = nlohmann::json(BeingDeleted).dump();
                partly.push_back(std::move(noted));
            }
        }
        partly.emplace_back();
        return partly;
    }

    /// The ways in which a failing disk may damage a file after a change.
    std::vector<std::function<void()>> Damages()
    {
        return {[this] { WriteSave(R"({"lv":)"); }, [this] { CutPreferencesInHalf(); }};
    }

    /// But for damage to a file whose backup nothing can make, which leaves it nothing to fall back on whatever the
    /// change: the save starts empty, and the preferences without an account.
    std::vector<std::function<void()>> DamagesBeside(const BlockedBackup& blocked)
    {
        std::vector<std::function<void()>> damages = Damages();
        if (blocked.Blocked == BlockedBackup::Way::DirectoryAndItsSetAside) {
            damages.erase(damages.begin() + (blocked.File == "sync_data" ? 0 : 1));
        }
        return damages;
    }

    std::filesystem::path PreferencesBackup() { return Outside().Data.Path() / "prefs.json.bak"; }

    /// As a failing disk might leave the file.
    void CutPreferencesInHalf()
    {
        const std::string text = Platform::Files::ReadText(PreferencesFile()).value();
        ASSERT_FALSE(Platform::Files::Write(PreferencesFile(), text.substr(0, text.size() / 2)));
    }

    static PersistedState Without(PersistedState state, std::initializer_list<std::string_view> prefixes)
    {
        std::erase_if(state, [&](const auto& entry) {
            return std::ranges::any_of(prefixes,
                                       [&](std::string_view prefix) { return entry.first.starts_with(prefix); });
        });
        return state;
    }

    AccountServer _server;
    /// What stands in the way of a backup at every start of a change, if anything.
    const BlockedBackup* _blocked = nullptr;
};

TEST_F(AccountChanges, SigningInToAnAccountThatIsFurtherOnTakesItsProgressWholeEvenIfThePreferencesAreThenDamaged)
{
    const StateChange signIn = SignInFurtherOn();
    const PersistedState bound = SignedInNotYetMerged(signIn);
    // A start that falls back on a backup must find neither the anonymous account beside the progress of the other,
    // nor the anonymous player's progress under the other account, once the sign-in has gone on.
    ExpectEveryWriteFaultAndThenADamagedFileToKeepTheChangeWhole(signIn, Damages(), {bound},
                                                                 OnAFailedWrite::MayBeHeldBack);
}

TEST_F(AccountChanges, SigningInToAnAccountThatIsFurtherOnOutlastsAnyReadThatFailsAtTheNextStart)
{
    ExpectEveryReadFaultAtTheStartToKeepWhatTheDiskHolds(SignInFurtherOn(), Outside().Data.Path());
}

class AccountChangesBesideABlockedBackup : public AccountChanges, public testing::WithParamInterface<BlockedBackup> {};

TEST_P(AccountChangesBesideABlockedBackup, SigningInToAnAccountThatIsFurtherOnTakesItsProgressWhole)
{
    const StateChange signIn = SignInFurtherOn();
    const PersistedState unblocked = signIn.Result();
    _blocked = &GetParam();
    ASSERT_EQ(signIn.Result(), unblocked) << "the backup held the sign-in back, though it holds nothing";
    ExpectEveryWriteFaultToKeepTheChangeWhole(signIn, {SignedInNotYetMerged(signIn)}, OnAFailedWrite::MayBeHeldBack);
}

TEST_P(AccountChangesBesideABlockedBackup, GivingUpTheAccountGoesOnAndNeverLeavesTheOldProgressOnTheNew)
{
    for (const auto& [name, change] : GivingUpTheAccount()) {
        SCOPED_TRACE(name);
        const std::vector<PersistedState> partly = PartlyGivenUp(name);
        _blocked = nullptr;
        const PersistedState unblocked = change.Result();
        _blocked = &GetParam();
        ASSERT_EQ(change.Result(), unblocked) << "the backup held it back, though it holds nothing";
        ExpectEveryWriteFaultAndThenADamagedFileToKeepTheChangeWhole(change, DamagesBeside(GetParam()), partly,
                                                                     OnAFailedWrite::MayBeHeldBack);
    }
}

INSTANTIATE_TEST_SUITE_P(Backups, AccountChangesBesideABlockedBackup, testing::ValuesIn(BlockedBackups()),
                         [](const auto& blocked) { return blocked.param.TestName(); });

/// A backup that holds the signed-in player's state, and that nothing can remove or replace.
class AccountChangesBesideAnUnremovableBackup : public AccountChanges,
                                                public testing::WithParamInterface<BlockedBackup> {
protected:
    void SetUp() override
    {
        if (!BlockedBackup::CanBeMade(GetParam().Blocked, Outside().Data.Path())) {
            GTEST_SKIP() << "this file system, or this user, cannot make a file unremovable";
        }
        _blocked = &GetParam();
    }
};

TEST_P(AccountChangesBesideAnUnremovableBackup, KeepThePlayerSignedInWithTheProgressAndSayWhy)
{
    using enum AccountManager::ChangeResult;
    for (const auto& [name, giveUp] : WaysToGiveUp()) {
        SCOPED_TRACE(name);
        Change(SignedInInStep(), [] {}).Begin();
        std::vector<AccountManager::ChangeResult> results;
        giveUp([&](AccountManager::ChangeResult result) { results.push_back(result); });
        RunFor(2);
        EXPECT_THAT(results, ElementsAre(DeviceNotCleared));
        EXPECT_TRUE(Managers::Account().IsSignedIn());
        EXPECT_THAT(_server.Deleted, IsEmpty());
        EXPECT_EQ(Player().Coins(), 300);

        // Every save goes on, and a second try goes through once the disk lets it.
        Player().RewardCoins(20, CoinEarnWay::Bonus);
        RunFor(1.5);
        EXPECT_EQ(ReadJsonDocument(SaveFile())["coins"], 320);
        ASSERT_TRUE(SetImmutable(GetParam().Path(Outside().Data.Path()), false));
        giveUp([&](AccountManager::ChangeResult result) { results.push_back(result); });
        RunFor(2);
        EXPECT_THAT(results, ElementsAre(DeviceNotCleared, Done));
        EXPECT_FALSE(Managers::Account().IsSignedIn());
        EXPECT_EQ(Player().Coins(), 50);
    }
}

TEST_P(AccountChangesBesideAnUnremovableBackup, KeepASignInBackAndThePlayerWithTheirOwnProgress)
{
    const StateChange signIn = SignInFurtherOn();
    signIn.Begin();
    std::vector<Result> results;
    const auto signInOnce = [&] {
        const Connection listening =
            Managers::Account().OnSignInChanged.Connect([&](Result result) { results.push_back(result); });
        Managers::Account().BindGoogle("token");
        RunFor(1);
    };
    signInOnce();
    EXPECT_THAT(results, ElementsAre(Result::HeldBack));
    EXPECT_FALSE(Managers::Account().IsSignedIn());
    EXPECT_EQ(Player().Coins(), 100);
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 5);
    // Whichever write fails, and whichever file is then damaged, the next start finds the player as they were.
    ExpectEveryWriteFaultToLeaveTheStateAsItWas(signIn, Damages());

    // Once the backup can be replaced, the sign-in goes through.
    signIn.Begin();
    ASSERT_TRUE(SetImmutable(GetParam().Path(Outside().Data.Path()), false));
    signInOnce();
    EXPECT_THAT(results, ElementsAre(Result::HeldBack, Result::Success));
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 30);
}

TEST_P(AccountChangesBesideAnUnremovableBackup, GivingUpTheAccountIsHeldBackWhicheverWriteFailsOrFileIsThenDamaged)
{
    for (const auto& [name, change] : GivingUpTheAccount()) {
        SCOPED_TRACE(name);
        ExpectEveryWriteFaultToLeaveTheStateAsItWas(change, Damages());
    }
}

INSTANTIATE_TEST_SUITE_P(Backups, AccountChangesBesideAnUnremovableBackup, testing::ValuesIn(UnremovableBackups()),
                         [](const auto& blocked) { return blocked.param.TestName(); });

TEST_F(AccountChanges, GivingUpTheAccountIsHeldBackWhenTheSaveCannotBeReplaced)
{
    if (!BlockedBackup::CanBeMade(BlockedBackup::Way::UnremovableCopy, Outside().Data.Path())) {
        GTEST_SKIP() << "this file system, or this user, cannot make a file unremovable";
    }
    Change(SignedInInStep(), [] {}).Begin();
    ASSERT_TRUE(SetImmutable(SaveFile(), true));
    std::vector<AccountManager::ChangeResult> results;
    const auto note = [&](AccountManager::ChangeResult result) { results.push_back(result); };
    Managers::Account().SignOut(note);
    RunFor(1);
    Managers::Account().DeleteAccount(note);
    RunFor(1);
    EXPECT_THAT(results, ElementsAre(AccountManager::ChangeResult::DeviceNotCleared,
                                     AccountManager::ChangeResult::DeviceNotCleared));
    EXPECT_TRUE(Managers::Account().IsSignedIn());
    EXPECT_EQ(Player().Coins(), 300);
}

TEST_F(AccountChanges, GivingUpTheAccountLeavesItOrANewOneButNeverTheOldProgressOnTheNewWhicheverFileIsThenDamaged)
{
    for (const auto& [name, change] : GivingUpTheAccount()) {
        SCOPED_TRACE(name);
        const std::vector<PersistedState> partly = PartlyGivenUp(name);
        ASSERT_EQ(change.Result().count("sync_data lv"), 0);
        ExpectEveryWriteFaultAndThenADamagedFileToKeepTheChangeWhole(change, Damages(), partly,
                                                                     OnAFailedWrite::MayBeHeldBack);
    }
}

TEST_F(AccountChanges, GivingUpTheAccountEndsWhateverTheDiskRefusesAndThenLeavesAnAccountThatTheServerKnowsOrNone)
{
    using enum AccountManager::ChangeResult;
    // Each write fails, or the disk refuses every write from it on, for longer than the player waits, as before a kill.
    constexpr float LongerThanAnyWait = 8;
    const Account start = SignedInInStep();
    for (const auto& [name, giveUp] : WaysToGiveUp()) {
        SCOPED_TRACE(name);
        const StateChange change = Change(start, [] {});
        std::set<AccountManager::ChangeResult> seen;
        ForEachWriteFault([&](const WriteFault& fault) {
            change.Begin();
            std::vector<AccountManager::ChangeResult> results;
            int reached = 0;
            {
                const Platform::Files::FaultInjector faults(fault.Point, fault.Fault);
                giveUp([&](auto result) { results.push_back(result); });
                RunFor(LongerThanAnyWait);
                // The player is told, and plays on as the account or as the new player that the result says.
                EXPECT_THAT(results, ElementsAre(AnyOf(Done, DeviceNotCleared, DeletedNotCleared))) << fault.Name();
                seen.insert(results.begin(), results.end());
                const bool isDone = results == std::vector{Done};
                EXPECT_EQ(Managers::Account().IsSignedIn(), !isDone) << fault.Name();
                EXPECT_EQ(Player().Coins(), isDone ? 50 : 300) << fault.Name();
                const bool isDeletedOnServer = name == "a deletion" && results != std::vector{DeviceNotCleared};
                EXPECT_EQ(!_server.Deleted.empty(), isDeletedOnServer) << fault.Name();
                change.Close();
                reached = faults.Reached();
            }
            // The disk has room again, and the server answers.
            Outside().Http.SetServer([this](const auto& request) { return _server.Answer(request); });
            Launch();
            RunFor(LongerThanAnyWait);
            if (Managers::Account().UserToken() == "one") {
                EXPECT_THAT(_server.Deleted, IsEmpty()) << fault.Name() << ": bound to an account that is gone";
                EXPECT_TRUE(Managers::Account().IsSignedIn()) << fault.Name();
                EXPECT_EQ(Player().Coins(), 300) << fault.Name();
            } else {
                EXPECT_EQ(Player().Coins(), 50) << fault.Name() << ": the progress stayed under a new account";
                EXPECT_EQ(Player().CurrentPuzzleIndex(), 0) << fault.Name();
            }
            // And the disk holds the same.
            StopManagers();
            const PersistedState left = ReadPersistedState(Outside().Data.Path(), {"sync_data", "prefs.json ACCOUNT"});
            if (const auto account = left.find("prefs.json ACCOUNT");
                account == left.end() || account->second.find(R"(\"one\")") == std::string::npos) {
                EXPECT_FALSE(left.contains("sync_data lv"))
                    << fault.Name() << ": the progress stayed under a new account";
            }
            return reached;
        });
        // A deletion that the server has taken is held back only where the disk refuses once the change has begun.
        EXPECT_THAT(seen, testing::Contains(name == "a deletion" ? DeletedNotCleared : DeviceNotCleared));
    }
}

TEST_F(AccountChanges, GivingUpTheAccountOutlastsAnyReadThatFailsAtTheNextStart)
{
    for (const auto& [name, change] : GivingUpTheAccount()) {
        SCOPED_TRACE(name);
        ExpectEveryReadFaultAtTheStartToKeepWhatTheDiskHolds(change, Outside().Data.Path());
    }
}

TEST_F(AccountChanges, ASignInTakesNothingOfTheDevicesOwnInPlaceOfWhatTheCopyLostThoughAKillCameBeforeTheMerge)
{
    // An anonymous player at lv 5 who owns car 9 signs in to an account at lv 13 whose copy holds a damaged car. The
    // game is closed once the binding is stored, and before the copy is merged.
    Change({.Save = R"({"lv":5,"coins":100,"cars":[9]})",
            .Stored = Anonymous,
            .Server = {{"two", {{"lv", 13}, {"coins", 40}, {"cars", {3, "x"}}}}}},
           [] {})
        .Begin();
    Outside().Http.SetServer([this](const auto& request) {
        return request.Url.ends_with("accountData/v2") ? Platform::HttpResponse{.Error = "offline"}
                                                       : *_server.Answer(request);
    });
    Managers::Account().BindGoogle("token");
    RunFor(1);
    StopManagers();
    ASSERT_EQ(nlohmann::json::parse(ReadJsonDocument(PreferencesFile()).value("ACCOUNT", "{}")).value("Id", 0), 2);

    Outside().Http.SetServer([this](const auto& request) { return _server.Answer(request); });
    Launch();
    RunFor(1);
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 13);
    EXPECT_FALSE(Player().IsCarSkinUnlocked(9));
    EXPECT_EQ(ReadJsonDocument(SaveFile())["cars"], nlohmann::json::array({3}));
    EXPECT_EQ(ReadJsonDocument(SaveFile())["owner"], 2);
    EXPECT_EQ(_server.Copies["two"]["cars"], nlohmann::json::array({3, "x"})) << "nothing of the device's uploaded";
}

TEST_F(AccountChanges, KeptPreferencesGiveBackTheAccountOnlyWhileTheDeviceHasTheOneRegisteredForWantOfThem)
{
    using Platform::Files::FaultInjector;
    const std::filesystem::path folder = Outside().Data.Path();
    const auto start = [this] {
        Outside().Http.SetServer([this](const auto& request) { return _server.Answer(request); });
        Launch();
        RunFor(1);
        return Managers::Account().GetUserId();
    };
    struct Case {
        const char* Name;
        std::function<void()> Since;
        /// The account of the next start, and whether the kept files are then gone, kept or set aside.
        std::int64_t Account;
        const char* Left;
    };
    const Case cases[] = {
        {"nothing", [] {}, 1, nullptr},
        {"a sign-in", [] { Managers::Account().BindGoogle("token"); }, 2, nullptr},
        {"a start that still cannot read them",
         [&] {
             StopManagers();
             FaultInjector faults;
             for (const char* kept : {"prefs.json.unreadable", "prefs.json.bak.unreadable"}) {
                 faults.FailReads(folder / kept);
             }
             EXPECT_EQ(start(), 3) << "tried again at the next start";
         },
         1, nullptr},
        {"damage to them",
         [&] {
             for (const char* kept : {"prefs.json.unreadable", "prefs.json.bak.unreadable"}) {
                 ASSERT_FALSE(Platform::Files::Write(folder / kept, R"({"ACCOUNT":)"));
             }
         },
         3, ".unreadable.damaged"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        // Signed in as account 1, the player starts with neither the preferences nor their backup readable.
        Change(SignedInInStep(), [] {}).Begin();
        StopManagers();
        {
            FaultInjector faults;
            faults.FailReads(PreferencesFile());
            faults.FailReads(PreferencesBackup());
            EXPECT_EQ(start(), 3) << "registered for want of the account";
        }
        each.Since();
        RunFor(1);
        StopManagers();
        EXPECT_EQ(start(), each.Account);
        EXPECT_EQ(Managers::Account().IsSignedIn(), each.Account != 3);
        EXPECT_EQ(Player().Coins(), 300) << "the progress stays the player's";
        RunFor(1);
        StopManagers();
        for (const char* kept : {"prefs.json", "prefs.json.bak"}) {
            EXPECT_EQ(Platform::Files::Exists(folder / (std::string(kept) + (each.Left ? each.Left : ".unreadable"))),
                      each.Left != nullptr)
                << kept;
        }
    }
}

TEST_F(AccountChanges, ASignedOutAccountDoesNotComeBackFromTheBackupOfDamagedPreferences)
{
    const Account start{
        .Save = R"({"lv":5,"coins":300})", .Stored = SignedIn, .Server = {{"one", {{"lv", 5}, {"coins", 300}}}}};
    const StateChange signOut = Change(start, [this] {
        Managers::Account().SignOut([](auto) {});
        RunFor(2);
    });
    signOut.Begin();
    signOut.Make();
    signOut.Close();
    CutPreferencesInHalf();
    const PersistedState found = signOut.NextStart();
    EXPECT_FALSE(found.contains("prefs.json ACCOUNT") &&
                 found.at("prefs.json ACCOUNT") == nlohmann::json(SignedIn).dump())
        << "signed in again, with the progress gone";
    EXPECT_FALSE(Managers::Account().IsSignedIn());
}

TEST_F(AccountChanges, AMergeAtTheStartIsSavedWhole)
{
    for (const char* server : {R"({"lv":5,"coins":100,"gems":7,"cars":[9]})", R"({"lv":9,"coins":100})"}) {
        SCOPED_TRACE(server);
        const Account start{.Save = R"({"lv":5,"coins":300,"cars":[5]})",
                            .Stored = SignedIn,
                            .Server = {{"one", nlohmann::json::parse(server)}}};
        ExpectEveryWriteFaultToKeepTheChangeWhole(Change(
            start, [this] { RunFor(1); }, true));
    }
}

}  // namespace
}  // namespace Velmora
