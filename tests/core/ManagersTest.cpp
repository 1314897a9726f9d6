/*
 * Checks how the game comes up: how soon it is ready offline, what a manager that throws costs,
 * that the save is in before play goes on, and that plugin messages wait for a frame. Each test
 * launches through StartManagers and then reads the game clock, the player or the recorded calls.
 */
#include "core/account/AccountManager.h"
#include "support/GameTest.h"

namespace Velmora {
namespace {

using ManagersTest = GameTest;

// Throws from Startup; its IAnalytics members do nothing, so the exception is all that it adds to
// a launch.
class Faulty final : public GameManager, public IAnalytics {
    void Startup() override { throw std::runtime_error("no luck"); }
    void LogEvent(std::string_view, const EventParameters&) override {}
    void SetUserProperty(std::string_view, const EventValue&) override {}
    void TrackUserLaunchTime() override {}
    std::string AdjustId() const override { return {}; }
};

TEST_F(ManagersTest, AreReadyWithinAFewFramesOffline)
{
    StartManagers();

    EXPECT_LT(Time::Now(), 0.25f);
    EXPECT_FALSE(Managers::Account().IsRegistered());
    EXPECT_EQ(Player().Coins(), 50);
}

TEST_F(ManagersTest, GoOnWithoutOneThatFailsToStart)
{
    StartManagers<Faulty>();

    // The launch waits out the whole MAX_WAIT_TIME for the manager that threw, then goes on
    // without it.
    EXPECT_NEAR(Time::Now(), Managers::MAX_WAIT_TIME, 0.05);
    EXPECT_TRUE(Player().IsStarted());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no luck")));
}

TEST_F(ManagersTest, AreNeverReadyBeforeTheSaveIsLoaded)
{
    WriteSave(R"({"lv":7})");
    // Unanswered requests keep the account manager from starting, so the launch ends by its
    // deadline.
    Outside().Http.HoldRequests();
    Time::SetScale(1000);  // The deadline passes while the bundles are still loading.
    StartManagers();

    EXPECT_EQ(Player().CurrentPuzzleIndex(), 7);
    EXPECT_FALSE(Managers::Account().IsStarted());
}

TEST_F(ManagersTest, GetThePluginsMessagesInALaterFrame)
{
    StartManagers();
    for (const char* method : {"CheckOpenAdRestriction", "OpenAdClosed", "InhouseAdEvent"}) {
        Vendors().Android.Send(CallBridge::ObjectName, method, "{}");
    }
    // Sending only queues the messages; handling them at once would already show calls here.
    EXPECT_THAT(Ads().Calls, testing::IsEmpty());

    RunFrame();
    EXPECT_THAT(Ads().Calls, testing::ElementsAre("CheckOpenAdRestriction", "OnOpenAdClosed", "OnInhouseAdEvent {}"));
}

}  // namespace
}  // namespace Velmora
