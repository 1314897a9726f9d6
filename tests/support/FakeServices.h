// Analytics, remote configuration and ads for a test: they record what they are asked, and answer as the test says.
#pragma once

#include "Script/Utils/Global/TextUtils.h"
#include "core/player/UserDataManager.h"
#include "core/services/IAdRules.h"
#include "core/services/IAnalytics.h"
#include "core/services/IRemoteConfig.h"
#include "core/startup/Managers.h"
#include "engine/base/Time.h"
#include "platform/system/Device.h"

namespace Velmora {

// Turns each event into one line of text, in the order logged, so that a test can compare whole
// strings. Properties keep just their latest value.
class FakeAnalytics final : public GameManager, public IAnalytics {
public:
    /// Each as "token_get amount=30 way=Box".
    std::vector<std::string> Events;
    std::map<std::string, std::string> Properties;

    void Startup() override
    {
        // Done before the status changes, so whoever waits for `Started` finds the launch time
        // already set.
        TrackUserLaunchTime();
        SetStatus(ManagerStatus::Started);
    }

    void LogEvent(std::string_view name, const EventParameters& parameters) override
    {
        // The reference stays valid because nothing else is added to `Events` while the parameters
        // are appended.
        std::string& line = Events.emplace_back(name);
        for (const auto& [key, value] : parameters) {
            line += fmt::format(" {}={}", key, TextOf(value));
        }
    }

    void SetUserProperty(std::string_view key, const EventValue& value) override
    {
        Properties[std::string(key)] = TextOf(value);
    }

    void TrackUserLaunchTime() override
    {
        // Zero means that no launch has been recorded. A restart over the same save therefore
        // keeps the first time and the install version. The player's manager must exist by now.
        if (UserDataManager& player = Managers::UserData(); player.FirstLaunchTime() == 0) {
            player.SetFirstLaunchTime(static_cast<int>(Time::UnixSeconds()));
            player.SetInstallVersion(Platform::Product::Version());
        }
    }

    std::string AdjustId() const override { return "test-device"; }

private:
    static std::string TextOf(const EventValue& value)
    {
        // One generic lambda serves every alternative of the variant, so a new alternative must be
        // one that fmt can format. A bool reads "true" or "false".
        return std::visit([](const auto& each) { return fmt::to_string(each); }, value);
    }
};

/// It has no defaults: what the test has not set reads as 0 or empty.
class FakeRemoteConfig final : public GameManager, public IRemoteConfig {
public:
    // The keys are views and own no text: what they point to must outlive the entry, as a constant
    // or a literal does.
    std::map<std::string_view, std::string> Values;
    std::string UserId;

    void Startup() override { SetStatus(ManagerStatus::Started); }
    bool IsReady() const override { return true; }
    int GetIntRemoteConfig(std::string_view key) const override
    {
        // Text that does not parse as an integer also reads as 0.
        return TextUtils::ParseInt(GetStringRemoteConfig(key)).value_or(0);
    }
    double GetDoubleRemoteConfig(std::string_view key) const override
    {
        // `atof` takes the leading number and gives 0 if there is none, so "1.5x" reads as 1.5.
        return std::atof(GetStringRemoteConfig(key).c_str());
    }
    std::string GetStringRemoteConfig(std::string_view key) const override
    {
        return Values.contains(key) ? Values.at(key) : "";
    }
    // The match is exact: "1" and "True" are false.
    bool GetBooleanRemoteConfig(std::string_view key) const override { return GetStringRemoteConfig(key) == "true"; }
    void SetUserId(std::string_view userId) override { UserId = userId; }
    std::string AnalyticsInstanceId() const override { return "test-instance"; }
};

// Shows nothing and notes the calls that tell the game's intent. A reward video stays open until
// the test calls `FinishVideo`, so the test decides when it ends and whether it pays.
class FakeAds final : public GameManager, public IAdRules {
public:
    /// Each as "ShowInterstitial GameFinish".
    std::vector<std::string> Calls;
    bool IsConsentPending = false;

    /// Ends the video that the game has asked for.
    void FinishVideo(bool isRewarded) { std::exchange(_onVideoEnd, {})(isRewarded); }

    void Startup() override { SetStatus(ManagerStatus::Started); }
    void ShowInterstitial(AdUnit unit) override { Note("ShowInterstitial", NameOf(unit)); }

    void ShowRewardVideo(AdUnit unit, std::function<void(bool)> callback) override
    {
        Note("ShowRewardVideo", NameOf(unit));
        // A second request before `FinishVideo` replaces this callback, and the first is then
        // never called. `FinishVideo` empties the member before it calls, so the callback may
        // itself ask for another video. With none waiting, it throws `std::bad_function_call`.
        _onVideoEnd = std::move(callback);
    }

    void ShowBanner() override { Calls.push_back("ShowBanner"); }
    void HideBanner() override { Calls.push_back("HideBanner"); }
    void SetGameLevel(int level) override { Note("SetGameLevel", level); }
    void SetHasUserConsent(bool consent) override { Note("SetHasUserConsent", consent); }
    // The query leaves no line in `Calls`.
    bool ShowPendingGdprDialog(Node&) override { return IsConsentPending; }
    double GetLtAdValue() const override { return 1.5; }
    // The event's own enum number serves as its count, so a test can tell which event was asked
    // for.
    int GetFrequencyOfEvent(CountedEvent event) const override { return static_cast<int>(event); }
    void CheckOpenAdRestriction() override { Calls.push_back("CheckOpenAdRestriction"); }
    void OnOpenAdClosed() override { Calls.push_back("OnOpenAdClosed"); }
    void OnInhouseAdEvent(std::string_view json) override { Note("OnInhouseAdEvent", json); }

private:
    // Level 5 gives "SetGameLevel 5", and a granted consent gives "SetHasUserConsent true".
    void Note(std::string_view call, const auto& argument) { Calls.push_back(fmt::format("{} {}", call, argument)); }

    std::function<void(bool)> _onVideoEnd;
};

}  // namespace Velmora
