/*
 * Keeps the server's record of this device's push tokens, ids, time zone and language up to date,
 * and turns tapped notifications into links. New tokens, a language change, a fetched analytics id
 * or a leftover dirty flag start the same upload routine. Its state is in the preferences and so
 * survives a restart: the tokens, a flag for an upload not yet accepted, and a flag for the
 * analytics id having been delivered.
 */
#include "core/links/PushManager.h"

#include "Script/Utils/Global/TimeUtils.h"
#include "core/account/AccountManager.h"
#include "core/links/DeeplinkManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/network/NetworkManager.h"
#include "core/player/UserDataKeys.h"
#include "core/services/IAnalytics.h"
#include "core/services/IRemoteConfig.h"
#include "core/startup/Managers.h"
#include "platform/base/Json.h"
#include "platform/storage/Preferences.h"

namespace Velmora {

using namespace Platform;
using namespace UserDataKeys;

namespace {

constexpr char LinkBase[] = "corvex://push/";

Json DescribeDevice(const std::string& instanceId)
{
    // Reads the tokens from the preferences when the request is built, so one stored while the
    // routine was waiting is included.
    return {{"apple_push_token", PushManager::ApplePushToken()},
            {"firebase_push_token", PushManager::FirebasePushToken()},
            {"firebase_id", JsonUtils::TextOrNull(instanceId)},
            {"adjust_id", JsonUtils::TextOrNull(Managers::Analytics().AdjustId())},
            {"timezone", TimeUtils::GetTimeZone()},
            {"language", Managers::Localization().CurrentLanguageCode()}};
}

}  // namespace

void PushManager::Startup()
{
    Managers::Localization().OnLanguageChanged.Connect(this, &PushManager::UploadUserInfo);
    // The flag is still set if the last run ended before an upload was accepted, or if the server
    // refused it.
    if (IsDataDirty()) {
        UploadUserInfo();
    }
    SetStatus(ManagerStatus::Started);
}

std::string PushManager::FirebasePushToken()
{
    return Preferences::Get().GetString(PUSH_FIREBASE_TOKEN);
}

std::string PushManager::ApplePushToken()
{
    return Preferences::Get().GetString(PUSH_APPLE_TOKEN);
}

bool PushManager::IsDataDirty()
{
    return Preferences::Get().GetInt(PUSH_USER_INFO_DIRTY) != 0;
}

bool PushManager::IsFirebaseIdUploaded()
{
    return Preferences::Get().GetInt(PUSH_FIREBASE_ID_UPLOADED) != 0;
}

void PushManager::OnFirebaseMessageTokenReceived(const std::string& token)
{
    StoreToken(PUSH_FIREBASE_TOKEN, token);
}

void PushManager::OnApplePushTokenReceived(const std::string& token)
{
    StoreToken(PUSH_APPLE_TOKEN, token);
}

void PushManager::StoreToken(std::string_view key, const std::string& token)
{
    // An empty or unchanged token causes no request. A new one is stored first, because the upload
    // reads it from the preferences and not from an argument.
    if (!token.empty() && token != Preferences::Get().GetString(key)) {
        Preferences::Get().SetString(key, token);
        UploadUserInfo();
    }
}

void PushManager::OnFirebaseAnalyticsIdFetched()
{
    if (!IsFirebaseIdUploaded()) {
        UploadUserInfo();
    }
}

void PushManager::HandleNotification(const MessageData& userInfo)
{
    // A missing key reads as empty text, so the click is logged even when the message names no
    // task or page.
    const auto valueOf = [&userInfo](const char* key) { return userInfo.contains(key) ? userInfo.at(key) : ""; };
    Managers::Analytics().LogEvent("Notification_click",
                                   {{"taskId", valueOf("taskId")}, {"sTaskId", valueOf("sTaskId")}});
    if (const std::string page = valueOf("page"); !page.empty()) {
        Managers::Deeplink().HandleDeeplink(page.starts_with("http") ? page : LinkBase + page);
    }
}

Routine PushManager::UploadUserInfoInternal()
{
    // Before the wait, so that a new token is not forgotten if the game ends during it.
    Preferences::Get().SetInt(PUSH_USER_INFO_DIRTY, 1);
    // The description needs the current language and the request goes out after the account has
    // started, so both waits come before anything is read.
    co_await Managers::Localization().UntilStarted();
    co_await Managers::Account().UntilStarted();

    const std::string instanceId = Managers::Firebase().AnalyticsInstanceId();
    // Remembers whether this very request carried an id. If an accepted upload without one set the
    // second flag, OnFirebaseAnalyticsIdFetched would skip the upload that delivers it. A refusal
    // changes neither flag, so the next start tries again.
    const auto onAnswer = [hadId = !instanceId.empty()](bool isOk, const std::string&) {
        if (isOk) {
            Preferences::Get().SetInt(PUSH_USER_INFO_DIRTY, 0);
        }
        if (isOk && hadId) {
            Preferences::Get().SetInt(PUSH_FIREBASE_ID_UPLOADED, 1);
        }
    };
    Managers::Network().POST("user/extInfo", DescribeDevice(instanceId), onAnswer);
}

}  // namespace Velmora
