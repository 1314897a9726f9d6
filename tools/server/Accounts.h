// The players' accounts, each a numbered folder, with their sessions and logins.
#pragma once

#include "server/StateFolder.h"

namespace Velmora::Server {

/// Session tokens and logins are kept only as digests.
class Accounts {
public:
    using Id = int;

    explicit Accounts(StateFolder folder) : _folder(std::move(folder)) {}

    Id Create() const;
    /// With everything that it holds.
    void Delete(Id id) const;
    /// For the files that belong to the account.
    StateFolder FolderOf(Id id) const;

    /// Gives the token. An account has one session for each device.
    std::string OpenSession(Id id) const;
    std::optional<Id> FindBySession(const std::string& token) const;

    /// The account of this login. One seen for the first time takes over the caller's account, if that is anonymous.
    Id Bind(Id caller, std::string_view provider, std::string_view credential) const;

private:
    StateFolder _folder;
};

}  // namespace Velmora::Server
