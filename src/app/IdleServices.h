// Managers for a game without analytics, remote configuration or ads.
#pragma once

#include "core/services/IAdRules.h"
#include "core/services/IAnalytics.h"
#include "core/services/IRemoteConfig.h"
#include "core/startup/IGameManager.h"

namespace Velmora {

// Takes the place of the analytics, remote configuration and ad services with managers that have
// nothing to wait for: the shared base reports Started from within Startup itself. Queries answer
// with fixed empty, zero or false values, and calls that would report or show something do
// nothing. The exception is a rewarded video, whose callback still runs, with success, one frame
// later.
class IdleManager : public GameManager {
public:
    void Startup() override { SetStatus(ManagerStatus::Started); }
};

class IdleAnalytics : public IdleManager, public IAnalytics {
public:
    void LogEvent(std::string_view, const EventParameters&) override {}
    void SetUserProperty(std::string_view, const EventValue&) override {}
    void TrackUserLaunchTime() override {}
    std::string AdjustId() const override { return {}; }
};

class IdleRemoteConfig : public IdleManager, public IRemoteConfig {
public:
    // Stays false for good, so the zeros and empty strings below are not configured values.
    bool IsReady() const override { return false; }
    int GetIntRemoteConfig(std::string_view) const override { return 0; }
    double GetDoubleRemoteConfig(std::string_view) const override { return 0; }
    std::string GetStringRemoteConfig(std::string_view) const override { return {}; }
    bool GetBooleanRemoteConfig(std::string_view) const override { return false; }
    void SetUserId(std::string_view) override {}
    std::string AnalyticsInstanceId() const override { return {}; }
};

/// Rewards come without a video.
class IdleAds : public IdleManager, public IAdRules {
public:
    void ShowInterstitial(AdUnit) override {}
    void ShowRewardVideo(AdUnit, std::function<void(bool)> callback) override
    {
        StartRoutine(Reward(std::move(callback)));
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void SetGameLevel(int) override {}
    void SetHasUserConsent(bool) override {}
    bool ShowPendingGdprDialog(Node&) override { return false; }
    double GetLtAdValue() const override { return 0; }
    int GetFrequencyOfEvent(CountedEvent) const override { return 0; }
    void CheckOpenAdRestriction() override {}
    void OnOpenAdClosed() override {}
    void OnInhouseAdEvent(std::string_view) override {}

private:
    // Takes the callback by value, so that it lives in the coroutine's frame after ShowRewardVideo
    // has returned. It must not be empty, because calling an empty std::function throws.
    static Routine Reward(std::function<void(bool)> callback)
    {
        co_await NextFrame();
        callback(true);
    }
};

}  // namespace Velmora
