// What the settings file says. Every key is optional. A new one is a member here and a line in Settings.cpp.
#pragma once

#include "platform/base/Service.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Velmora::Platform {

enum class AdsMode { Fill, NoFill, FailToShow, Off };

struct AdUnitIds {
    std::string Banner;
    std::string Interstitial;
    std::string Rewarded;
    std::string AppOpen;
};

/// The publisher's ad units for one kind of phone, on each of the two mediation platforms.
struct AdAccount {
    /// Identifiers of the right form that name nothing. Accounts with different numbers share none.
    static AdAccount Placeholder(int number);

    std::string AppId;
    AdUnitIds Max;
    AdUnitIds Admob;
};

struct AdsSettings {
    AdsMode Mode = AdsMode::Fill;
    bool AskConsent = false;
    float VideoSeconds = 3;

    std::string SdkKey = std::string(86, '0');
    AdAccount Android = AdAccount::Placeholder(1);
    AdAccount Ios = AdAccount::Placeholder(2);
};

class Settings : public Service<Settings> {
public:
    /// The defaults, with which the game plays offline.
    Settings() = default;
    /// Throws one line that names the file when it is unreadable or malformed, or holds an unknown key.
    explicit Settings(const std::filesystem::path& file);

    /// The game's API, ending in "/api/". Like every address here, empty when there is none.
    std::string ApiUrl;

    std::string FeedbackUrl;
    std::string FeedbackFilesUrl;
    std::string FeedbackKey;
    std::string FeedbackSalt;
    /// Where the privacy policy and the terms of use are.
    std::string SiteUrl = "https://velmora.example/";
    std::string AttributionAppToken;
    /// The game's page in the social network.
    std::string SocialPageId;
    std::string SocialPageName = "velmora";
    /// By event name.
    std::map<std::string, std::string> AttributionEventTokens;
    std::string ProductAnalyticsAppId = "velmora";

    /// The trusted certificates; empty for the system's.
    std::filesystem::path CaFile;

    /// What the remote-configuration stand-in serves. A value that is not a text is held as its JSON: "77", "true".
    std::map<std::string, std::string> RemoteConfig;

    AdsSettings Ads;

    /// Where the stand-ins record their calls; empty for nowhere.
    std::filesystem::path Journal;

    /// Samples per pixel; 0 for none.
    int Msaa = 4;
};

}  // namespace Velmora::Platform
