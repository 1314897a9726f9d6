#include "core/OnlineTest.h"

namespace Velmora {
namespace {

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
    Account().SignOut([](bool) {});
    Answer("accountData", R"({"payload":{"lv":30}})");
    Fail("register");

    Launch();
    EXPECT_FALSE(Account().IsRegistered());
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 0);
    EXPECT_EQ(Player().CurrentCarSkinId(), 3);
    EXPECT_TRUE(Player().IsSoundOn());
    EXPECT_EQ(Player().GdprStatus(), GDPRStatus::Rejected);
}

TEST_F(AccountTest, IsDeletedOnlyWhenTheServerAgrees)
{
    WriteSave(R"({"lv":30})");
    Launch(SignedIn);
    for (const auto& [status, level] : {std::pair{500, 30}, {200, 0}}) {
        std::optional<bool> isDeleted;
        Account().DeleteAccount([&](bool isOk) { isDeleted = isOk; });
        Answer("api/user", "", status);
        EXPECT_EQ(isDeleted, status == 200);
        EXPECT_EQ(Account().IsSignedIn(), status != 200);
        EXPECT_EQ(Player().CurrentPuzzleIndex(), level);
    }
}

}  // namespace
}  // namespace Velmora
