#include "core/links/DeeplinkManager.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "Script/Utils/Global/TextUtils.h"
#include "core/network/NetworkManager.h"
#include "core/player/UserDataKeys.h"
#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "core/ui/panels/ErrorPanel.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/net/Url.h"
#include "platform/storage/Preferences.h"
#include "platform/system/DeepLinks.h"

namespace Velmora {

using namespace Platform;

namespace {

constexpr char TokenSeparator[] = ";";

/// Anyone can write a link, so a code must be able neither to steer the request nor to spoil the list of claims.
bool IsWellFormedCode(std::string_view token)
{
    const std::string code = Url::Unescape(token);
    const auto isControl = [](unsigned char c) { return c < ' ' || c == '\x7f'; };
    const auto isDots = [](std::string_view piece) { return piece == "." || piece == ".."; };
    return code.find(TokenSeparator) == std::string::npos && std::ranges::none_of(code, isControl) &&
           std::ranges::none_of(TextUtils::Split(code, "/"), isDots);
}

std::string BonusPathOf(std::string_view token)
{
    return "bonus/consume/" + Url::Escape(Url::Unescape(token));
}

bool IsClaimed(std::string_view token)
{
    const std::string claims = Preferences::Get().GetString(UserDataKeys::RedeemedTokens);
    return std::ranges::any_of(TextUtils::Split(claims, TokenSeparator), [token](std::string_view claim) {
        return Url::Unescape(claim) == Url::Unescape(token);
    });
}

void ShowError(std::string_view key)
{
    ErrorPanel::Show(TextUtils::GetLocalizedString(key));
}

}  // namespace

void DeeplinkManager::Startup()
{
    Managers::UserData().SetClaimFinisher(UserDataKeys::RedeemedTokens, Guard(&DeeplinkManager::Consume));
    DeepLinks::Get().SetHandler(Guard(&DeeplinkManager::HandleDeeplink));
    if (const std::string& url = DeepLinks::Get().LaunchUrl(); !url.empty()) {
        HandleDeeplink(url);
    }
    SetStatus(ManagerStatus::Started);
}

void DeeplinkManager::HandleDeeplink(const std::string& url)
{
    StartRoutine(IEHandleDeeplink(url));
}

Routine DeeplinkManager::IEHandleDeeplink(std::string url)
{
    while (!Managers::IsReady() || (Handler && !Handler->IsReady())) {
        co_await Seconds(PollInterval);
    }
    const std::vector<std::string> segments = Url::PathSegments(url);
    if (!Handler || segments.size() < 2) {
        co_return;
    }
    const std::string page = TextUtils::ToLower(segments[1]);
    if (page == "b/" && segments.size() == 3) {
        RedeemBonus(segments[2]);
    } else if (page == "openmarket") {
        Handler->ShowPushUpdatePanel();
    }
}

void DeeplinkManager::RedeemBonus(const std::string& token)
{
    if (!IsWellFormedCode(token)) {
        Log::Warning("A link's bonus code is malformed");
    } else if (IsClaimed(token)) {
        ShowError("ErrorPanel-ClaimedReward");
    } else {
        Managers::Network().GET(BonusPathOf(token), Guard([this, token](bool isOk, const std::string& response) {
                                    // The same link may have been opened twice, and claimed while this answer was on
                                    // its way.
                                    if (isOk && !IsClaimed(token)) {
                                        OfferBonus(token, response);
                                    }
                                }));
    }
}

void DeeplinkManager::OfferBonus(const std::string& token, const std::string& response)
{
    using namespace DictionaryExtension;

    const std::optional<Json> answer = JsonUtils::Parse(response);
    if (!answer || GetInt(*answer, "status") != 0) {
        ShowError("ErrorPanel-RewardExpired");
        return;
    }
    const Json* content = GetDictionary(*answer, "content");
    if (!content) {
        return;
    }
    // A kind that this version cannot pay asks for an update, whatever its count. A count that pays nothing, or that no
    // balance can hold (which reads as 0), would use the code up for nothing.
    const std::string type = GetString(*content, "type").value_or("");
    const int count = GetInt(*content, "count");
    if (!Handler || !Handler->SupportsBonus(type)) {
        ShowError("ErrorPanel-Upgrade");
    } else if (count < 1) {
        ShowError("ErrorPanel-RewardExpired");
    } else if (!Handler->ShowBonusPanel(type, count, token)) {
        ShowError("ErrorPanel-Upgrade");
    }
}

void DeeplinkManager::SaveRedeemToken(const std::string& token, int coins)
{
    Managers::UserData().Claim(
        {.Record = UserDataKeys::RedeemedTokens, .Value = token, .Coins = coins, .CoinWay = CoinEarnWay::Bonus});
}

void DeeplinkManager::Consume(const std::string& token, std::function<void()> settled)
{
    // Whatever the answer, the code is spent on this device. A kill before it asks again at the next start.
    Managers::Network().POST(BonusPathOf(token), nullptr,
                             [settled = std::move(settled)](bool, const std::string&) { settled(); });
}

}  // namespace Velmora
