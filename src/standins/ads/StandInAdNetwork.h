// Stands in for the ad plug-in. Its ads are placeholders that earn nothing, and the settings say how it behaves.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"
#include "engine/base/Object.h"
#include "platform/vendor/AndroidBridge.h"

#include <map>
#include <optional>

namespace Velmora {

class Node;
class StandInAndroid;

class StandInAdNetwork final : public Object {
public:
    static constexpr std::string_view BannerPath = "Ads/Prefab/AdBanner.prefab";
    /// Seconds after which it repeats a failed load by itself.
    static constexpr float RetryDelay = 30;

    explicit StandInAdNetwork(StandInAndroid& android);

private:
    /// Named as in the plug-in's methods and messages: "loadRv", "OnRvLoadedCallback".
    using Format = std::string_view;

    struct Unit {
        bool IsReady = false;
        bool IsRetryDue = false;
        /// Unless the game says, only interstitials are retried.
        std::optional<bool> ReloadsAfterFailure;
    };

    Platform::PluginValue Answer(std::string_view method, const Platform::PluginArguments& arguments);
    Platform::PluginValue AnswerForUnit(std::string_view method, const Platform::PluginArguments& arguments);

    void FinishLoad(Format format, const std::string& id);
    void RetryLater(Format format, const std::string& id);
    void ShowFullScreen(Format format, const std::string& id);
    void UpdateBanner(const std::string& id);

    void Send(const Json& message) const;
    void Report(Format format, std::string_view what, const std::string& id) const;
    void Report(Format format, std::string_view what, const std::string& id, const Json& details) const;

    StandInAndroid& _android;
    int _platform = 0;
    std::optional<bool> _consent;
    std::map<std::string, Unit> _units;
    /// The unit that the game wants on the screen, loaded or not.
    std::string _wantedBanner;
    Ref<Node> _banner;
};

}  // namespace Velmora
