// The client of the game's own server: its addresses, headers and rule of success.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"
#include "core/startup/IGameManager.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Velmora {

namespace Platform {
struct HttpRequest;
}

/// `url` is a path below `BASE_URL`, or a whole address. A request is never repeated.
class NetworkManager final : public GameManager {
public:
    /// Comes once, in a later frame. Only status 200 is a success, and the text of a failure is empty. The asker may be
    /// gone by then: see `Object::Guard`. Before it, the account hears whether the server knew the session's token:
    /// what status 200 says of it, and `SessionRefusedStatus`.
    using Callback = std::function<void(bool isOk, const std::string& response)>;

    /// Ends in "/api/". While it is empty, every request fails without touching the network.
    std::string BASE_URL;

    void Startup() override;

    void GET(std::string_view url, Callback callback = {});
    void DELETE(std::string_view url, Callback callback = {});
    /// Takes whatever converts to JSON. A null or an empty object sends no body.
    void POST(std::string_view url, const Json& body, Callback callback = {});
    void SendRequest(std::string_view method, std::string_view url, std::string body, Callback callback);

    /// "offline", "mobile" or "wifi".
    static std::string_view GetNetWorkType();

    /// Far more than any answer of the game's server holds (its longest, the player's document, holds a few kilobytes),
    /// so that a broken or hostile one cannot make the game read megabytes. A longer answer fails as others do.
    static constexpr std::size_t MostAnswerBytes = 1024 * 1024;

    /// The server's answer to a request whose session token is missing or unknown: the account no longer exists, or at
    /// least no longer for this device.
    static constexpr int SessionRefusedStatus = 401;

private:
    static constexpr double TimeoutSeconds = 10;

    void AddIdentity(Platform::HttpRequest& request) const;

    std::string _googleAdid;
};

namespace WebRequestExtension {

/// Leaves out a header whose value is empty or would break out of its line.
void SafeSetRequestHeader(Platform::HttpRequest& request, std::string_view name, std::string_view value);

}  // namespace WebRequestExtension

}  // namespace Velmora
