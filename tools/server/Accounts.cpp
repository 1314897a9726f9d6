/*
 * Keeps accounts as numbered folders, each with a file of sessions and, once bound, a login file.
 * OpenSession hands out a token and stores its digest, by which FindBySession later recognises it.
 * Bind finds the account of a login or attaches the login to one.
 */
#include "server/Accounts.h"

#include "Script/Utils/Global/TextUtils.h"
#include "platform/base/Digest.h"
#include "platform/base/Json.h"
#include "server/Secrets.h"

namespace Velmora::Server {
namespace {

using Platform::Digest::Sha256;

constexpr char SessionsFile[] = "sessions.json";
constexpr char LoginFile[] = "login";

}  // namespace

Accounts::Id Accounts::Create() const
{
    const std::vector<Id> ids = _folder.Numbers();
    // Takes the last number to be the highest: 1, 2 and 5 give 6, so gaps are not filled.
    const Id id = ids.empty() ? 1 : ids.back() + 1;
    FolderOf(id).WriteObject(SessionsFile, Json::object());
    return id;
}

void Accounts::Delete(Id id) const
{
    _folder.Remove(std::to_string(id));
}

StateFolder Accounts::FolderOf(Id id) const
{
    return _folder.Below(std::to_string(id));
}

std::string Accounts::OpenSession(Id id) const
{
    const std::string token = fmt::format("{}_{}", id, MakeSecret());
    Json sessions = FolderOf(id).ReadObject(SessionsFile);
    sessions[Sha256(token)] = {{"opened", std::time(nullptr)}};
    FolderOf(id).WriteObject(SessionsFile, sessions);
    return token;
}

std::optional<Accounts::Id> Accounts::FindBySession(const std::string& token) const
{
    // The number before the underscore only says which account to look in; the digest of the whole
    // token must be among its sessions.
    const std::optional<Id> id = TextUtils::ParseInt(token.substr(0, token.find('_')));
    return id && FolderOf(*id).ReadObject(SessionsFile).contains(Sha256(token)) ? id : std::nullopt;
}

Accounts::Id Accounts::Bind(Id caller, std::string_view provider, std::string_view credential) const
{
    const std::string login = fmt::format("{} {}\n", provider, Sha256(credential));
    for (const Id id : _folder.Numbers()) {
        if (FolderOf(id).Read(LoginFile) == login) {
            return id;
        }
    }
    // A caller who already has a login keeps it, and the new login gets an account of its own.
    const Id id = FolderOf(caller).Has(LoginFile) ? Create() : caller;
    FolderOf(id).Write(LoginFile, login);
    return id;
}

}  // namespace Velmora::Server
