// The game's API: accounts, progress, push data, bonus codes, update notices, level releases and events.
#pragma once

#include "server/Accounts.h"
#include "server/Listener.h"

namespace Velmora::Server {

class GameApi {
public:
    /// Adds its routes to the listener.
    GameApi(Listener& listener, StateFolder folder);

    /// Ends in "/api/".
    std::string Url() const;

private:
    /// A request whose session token has been checked.
    struct Call {
        const Request& Http;
        Accounts::Id Caller;
        /// The caller's files.
        StateFolder Files;
    };

    Listener::JsonHandler WithSession(Json (GameApi::*handler)(const Call&) const) const;

    Json Register(const Request& request) const;
    Json BindFacebook(const Call& call) const;
    Json BindGoogle(const Call& call) const;
    Json BindApple(const Call& call) const;
    Json Bind(const Call& call, std::string_view provider, std::string_view credential) const;
    Json OpenSession(Accounts::Id id) const;
    Json DeleteUser(const Call& call) const;
    Json StorePushInfo(const Call& call) const;

    Json FetchProgress(const Call& call) const;
    Json UploadProgress(const Call& call) const;
    Json StoreEvents(const Call& call) const;

    Json LookUpBonus(const Call& call) const;
    Json ConsumeBonus(const Call& call) const;
    Json CheckUpdate(const Call& call) const;
    Json DescribeRelease(const Call& call) const;
    std::optional<std::string> ReadRelease(std::string_view version) const;

    std::string _origin;
    StateFolder _folder;
    Accounts _accounts;
};

}  // namespace Velmora::Server
