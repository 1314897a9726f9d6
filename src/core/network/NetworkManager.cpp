/*
 * Sends the game's HTTP requests. GET, DELETE and POST all end in SendRequest, which completes the
 * address, describes the client in headers and adds the player's identity only for the game's own
 * server. The answer then passes through one handler, which first tells the account manager how
 * its session token fared and then calls the asker.
 */
#include "core/network/NetworkManager.h"

#include "core/account/AccountManager.h"
#include "core/startup/Managers.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/system/Device.h"
#include "platform/vendor/Attribution.h"

namespace Velmora {

using namespace Platform;
using WebRequestExtension::SafeSetRequestHeader;

namespace {

void DescribeClient(HttpRequest& request)
{
    const std::string region = Device::Region();
    const std::string system = Device::OperatingSystem();
    const std::string firstWord = system.substr(0, system.find(' '));
    // "iPhone OS 17.2" gives "iPhone" and "17.2". Without a space both are the whole text, since
    // rfind's npos plus one wraps to 0.
    const std::string lastWord = system.substr(system.rfind(' ') + 1);

    // Misspelt, and the server expects it so.
    SafeSetRequestHeader(request, "Accept-Encording", "gzip");
    SafeSetRequestHeader(request, "X-COUNTRY", region.empty() ? "unknown" : Url::Escape(region));
    SafeSetRequestHeader(request, "X-CLIENT",
                         fmt::format("{}/{}", firstWord == "iPhone" ? "iOS" : firstWord, Product::Version()));
    SafeSetRequestHeader(request, "X-OS", Url::Escape(lastWord));
}

/// What a log line may say of a request: its first two steps, without a bonus code or a query that follows them.
std::string EndpointOf(std::string_view url)
{
    // A whole address is not quoted in the log at all.
    if (url.starts_with("http")) {
        return "an address elsewhere";
    }
    const std::string_view path = url.substr(0, url.find('?'));
    const std::size_t firstStep = path.find('/');
    // "bonus/redeem/ABC?x=1" becomes "bonus/redeem". With no second slash the search gives npos,
    // and the path stays whole.
    return std::string(firstStep == std::string_view::npos ? path : path.substr(0, path.find('/', firstStep + 1)));
}

}  // namespace

void NetworkManager::Startup()
{
    Log::Info("Network Manager starting...");
    // Startup does not wait for the id. Until it comes the member is empty, and requests go out
    // without the X-GOOGLE-ID header.
    Attribution::Get().RequestGoogleAdId(Guard([this](const std::string& id) { _googleAdid = id; }));
    SetStatus(ManagerStatus::Started);
}

void NetworkManager::GET(std::string_view url, Callback callback)
{
    SendRequest("GET", url, {}, std::move(callback));
}

void NetworkManager::DELETE(std::string_view url, Callback callback)
{
    SendRequest("DELETE", url, {}, std::move(callback));
}

void NetworkManager::POST(std::string_view url, const Json& body, Callback callback)
{
    // An empty array still counts as a body; only null and {} are dropped.
    const bool hasBody = body.is_object() ? !body.empty() : !body.is_null();
    SendRequest("POST", url, hasBody ? JsonUtils::Serialize(body) : "", std::move(callback));
}

void NetworkManager::SendRequest(std::string_view method, std::string_view url, std::string body, Callback callback)
{
    HttpRequest request;
    request.Method = method;
    // No separator is put between the two, so the slash has to come from BASE_URL.
    request.Url = url.starts_with("http") ? std::string(url) : BASE_URL + std::string(url);
    request.TimeoutSeconds = TimeoutSeconds;
    request.MaxResponseBytes = MostAnswerBytes;
    DescribeClient(request);
    // The session's token, when this request carries it, so that the account hears what the server made of it.
    std::string session;
    // Tested on the finished address, so a whole address that points at the game's server gets the
    // identity too, and one elsewhere does not.
    if (Url::HaveSameOrigin(request.Url, BASE_URL)) {
        AddIdentity(request);
        session = Managers::Account().UserToken();
    }
    if (!body.empty()) {
        request.Body = std::move(body);
        SafeSetRequestHeader(request, "Content-Type", "application/json");
    }

    // The endpoint and the token are copied now: `url` is only a view that may be gone when the
    // answer comes, and the player may have another session by then.
    const auto onAnswer = [callback = std::move(callback), endpoint = EndpointOf(url),
                           session = std::move(session)](const HttpResponse& response) {
        if (response.IsTooLong) {
            Log::Warning("The answer to {} is longer than {} KB, and is refused", endpoint, MostAnswerBytes / 1024);
        }
        // Before the asker hears of it, so that it can tell an account that is gone from a failure.
        if (!session.empty() && (response.IsOk() || response.Status == SessionRefusedStatus)) {
            // Other statuses, such as 500, say nothing about the token, so the account is not told
            // of them.
            Managers::Account().OnSessionAnswered(session, response.IsOk());
        }
        if (callback) {
            callback(response.IsOk(), response.IsOk() ? response.Body : "");
        }
    };
    Http::Get().Send(std::move(request), Guard(onAnswer));
}

// For a player without a token the session header is left out, and SendRequest then reports
// nothing to the account.
void NetworkManager::AddIdentity(HttpRequest& request) const
{
    SafeSetRequestHeader(request, "X-DEVICE-AD-ID", Attribution::Get().DeviceId());
    SafeSetRequestHeader(request, "X-GOOGLE-ID", _googleAdid);
    SafeSetRequestHeader(request, "X-CVX-SESSION-TOKEN", Managers::Account().UserToken());
}

std::string_view NetworkManager::GetNetWorkType()
{
    switch (Device::NetworkReachability()) {
    case Reachability::NotReachable:
        return "offline";
    case Reachability::CarrierDataNetwork:
        return "mobile";
    case Reachability::LocalAreaNetwork:
        return "wifi";
    }
    return "other net";
}

void WebRequestExtension::SafeSetRequestHeader(HttpRequest& request, std::string_view name, std::string_view value)
{
    if (!value.empty()) {
        request.SetHeader(name, value);
    }
}

}  // namespace Velmora
