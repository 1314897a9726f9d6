/*
 * Registers the game's routes with the listener and answers them from JSON files: a folder for
 * each account, beside the files that a developer edits for everyone. Apart from registration and
 * the package download, a route passes through WithSession, which turns the session header into an
 * account and its folder before the handler runs. Registration and binding both end in
 * OpenSession, whose token the game must send in that header from then on. Handlers read a file,
 * change it and write it back without a lock, so they rely on the listener to run them one at a
 * time.
 */
#include "server/GameApi.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "platform/base/Digest.h"
#include "platform/base/Json.h"
#include "server/Progress.h"
#include "server/Refusal.h"

namespace Velmora::Server {
namespace {

namespace Digest = Platform::Digest;

// A std::string and not a char array, so that + joins it to a literal: with "user" it gives
// "/api/user".
const std::string Base = "/api/";
constexpr char SessionHeader[] = "X-CVX-SESSION-TOKEN";

// What a developer puts in the folder.
constexpr char BonusesFile[] = "bonuses.json";
constexpr char NoticesFile[] = "notices.json";
constexpr char ReleasesFolder[] = "releases";
constexpr char ReleaseEnding[] = ".zip";

// What an account holds.
constexpr char DeviceFile[] = "device.json";
constexpr char PushFile[] = "push.json";
constexpr char ProgressFile[] = "progress.json";
constexpr char ConsumedFile[] = "consumed.json";
constexpr char EventsFile[] = "events.jsonl";

constexpr char FallbackLanguage[] = "en";

// Both enums go into the JSON as their numbers, within answers of status 200, so changing a value
// changes what the client receives.
enum class UploadCode { Stored = 0, DataIsOld = 40001001 };
enum class BonusStatus { Valid = 0, Unknown = 1, Consumed = 2 };

}  // namespace

// The listener must have its port by now, as its origin is copied here and goes into every URL
// handed out. The accounts' folder is derived from _folder, so _folder has to stay declared before
// _accounts. The routes keep a pointer to this object, which must therefore stay in place for as
// long as the listener serves.
GameApi::GameApi(Listener& listener, StateFolder folder)
    : _origin(listener.Origin()), _folder(std::move(folder)), _accounts(_folder.Below("accounts"))
{
    // The one API route without a session, since it is where a new client gets its first token.
    listener.Post(Base + "user/register", std::bind_front(&GameApi::Register, this));
    listener.Post(Base + "user/bindFacebook", WithSession(&GameApi::BindFacebook));
    listener.Post(Base + "user/bindGoogle", WithSession(&GameApi::BindGoogle));
    listener.Post(Base + "user/bindApple", WithSession(&GameApi::BindApple));
    listener.Post(Base + "user/extInfo", WithSession(&GameApi::StorePushInfo));
    listener.Delete(Base + "user", WithSession(&GameApi::DeleteUser));
    listener.Get(Base + "accountData/v2", WithSession(&GameApi::FetchProgress));
    listener.Post(Base + "accountData/v2", WithSession(&GameApi::UploadProgress));
    listener.Post(Base + "event", WithSession(&GameApi::StoreEvents));
    // Both bonus routes need the capture group: LookUpBonus and ConsumeBonus take the code from
    // it.
    listener.Get(Base + "bonus/consume/(.+)", WithSession(&GameApi::LookUpBonus));
    listener.Post(Base + "bonus/consume/(.+)", WithSession(&GameApi::ConsumeBonus));
    listener.Get(Base + "checkUpdate", WithSession(&GameApi::CheckUpdate));
    listener.Get(Base + "online_release", WithSession(&GameApi::DescribeRelease));
    // The game downloads a package as it would from a file host: with none of the API's headers.
    listener.GetFile(R"(/releases/(\d{1,10})/puzzles\.zip)",
                     [this](const Request& request) { return ReadRelease(request.matches.str(1)); });
}

std::string GameApi::Url() const
{
    return _origin + Base;
}

// Wraps a member function as a listener handler, so that no handler can forget the session check:
// it can't be called without a Call.
Listener::JsonHandler GameApi::WithSession(Json (GameApi::*handler)(const Call&) const) const
{
    return [this, handler](const Request& request) {
        // A missing header reads as an empty text and is looked up like any other token.
        const std::optional<Accounts::Id> caller = _accounts.FindBySession(request.get_header_value(SessionHeader));
        if (!caller) {
            throw Refusal(Status::Unauthorized, "the session token is missing or unknown");
        }
        // The Call refers to the request and lives only until the handler returns, so a handler
        // must not keep it.
        return (this->*handler)({request, *caller, _accounts.FolderOf(*caller)});
    };
}

// Both checks come before the account is created, so a refused request leaves no empty account
// behind. The whole device object is stored, not just the member that is checked. Nothing here
// looks for an earlier account of the same device.
Json GameApi::Register(const Request& request) const
{
    const Json device = RequireObject(request.body);
    RequireText(device, "package_name");
    const Accounts::Id id = _accounts.Create();
    _accounts.FolderOf(id).WriteObject(DeviceFile, device);
    return OpenSession(id);
}

Json GameApi::BindFacebook(const Call& call) const
{
    const Json body = RequireObject(call.Http.body);
    // The credential joins both texts with a space, so uid "42" and token "abc" give "42 abc".
    Json answer = Bind(call, "facebook", RequireText(body, "uid") + ' ' + RequireText(body, "accessToken"));
    for (const char* key : {"name", "avatar"}) {
        // A name or avatar that the game left out is answered as null, so both keys are present in
        // the answer.
        answer["user"][key] = body.value(key, Json());
    }
    return answer;
}

Json GameApi::BindGoogle(const Call& call) const
{
    return Bind(call, "google", RequireText(RequireObject(call.Http.body), "idToken"));
}

Json GameApi::BindApple(const Call& call) const
{
    // The game passes on whatever the provider gave it, so all of that is the credential.
    const Json body = RequireObject(call.Http.body);
    // RequireObject takes a request without a body for an empty object, so that case has to be
    // refused here.
    if (body.empty()) {
        throw Refusal(Status::BadRequest, "the provider's answer is missing");
    }
    return Bind(call, "apple", body.dump());
}

// The session is opened for the account that Accounts::Bind returns, which is not assumed to be
// the caller's. The client has to go on with the id and token in this answer.
Json GameApi::Bind(const Call& call, std::string_view provider, std::string_view credential) const
{
    return {{"user", OpenSession(_accounts.Bind(call.Caller, provider, credential))}};
}

Json GameApi::OpenSession(Accounts::Id id) const
{
    return {{"id", id}, {"token", _accounts.OpenSession(id)}};
}

Json GameApi::DeleteUser(const Call& call) const
{
    _accounts.Delete(call.Caller);
    return Json::object();
}

// Replaces the whole file: members of an earlier upload that this one lacks are gone.
Json GameApi::StorePushInfo(const Call& call) const
{
    call.Files.WriteObject(PushFile, RequireObject(call.Http.body));
    return Json::object();
}

// An account that has uploaded nothing yet gets an empty object as its payload, not an error.
Json GameApi::FetchProgress(const Call& call) const
{
    return {{"payload", call.Files.ReadObject(ProgressFile)}};
}

// ApplyUpload changes the copy in memory, and the file is written only once it accepts. With level
// 12 stored, an upload from level 11 leaves the file alone and is answered with DataIsOld. That is
// an ordinary answer with status 200, so the client has to look at the code.
Json GameApi::UploadProgress(const Call& call) const
{
    Json progress = call.Files.ReadObject(ProgressFile);
    if (!ApplyUpload(RequireObject(call.Http.body), progress)) {
        return {{"code", UploadCode::DataIsOld}};
    }
    call.Files.WriteObject(ProgressFile, progress);
    return {{"code", UploadCode::Stored}};
}

Json GameApi::StoreEvents(const Call& call) const
{
    const Json pack = RequireObject(call.Http.body);
    const std::string uuid = RequireText(pack, "uuid");
    // A missing member reads as null, which is no array, and is refused. An empty array passes.
    if (!pack.value("events", Json()).is_array()) {
        throw Refusal(Status::BadRequest, "\"events\" is missing");
    }
    // The game sends a pack again when the answer was lost.
    const auto isSamePack = [&](const Json& stored) { return DictionaryExtension::GetString(stored, "uuid") == uuid; };
    // A repeated pack is dropped but gets the same answer as the first. The search reads all of
    // the account's stored packs, so its cost grows with the file.
    if (std::ranges::none_of(call.Files.ReadRecords(EventsFile), isSamePack)) {
        call.Files.AppendRecord(EventsFile, pack);
    }
    return Json::object();
}

// The developer's list is asked first, so a code that was taken off it is Unknown even to an
// account that has consumed it.
Json GameApi::LookUpBonus(const Call& call) const
{
    const std::string code = call.Http.matches[1];
    const Json bonuses = _folder.ReadObject(BonusesFile);
    if (!bonuses.contains(code)) {
        return {{"status", BonusStatus::Unknown}};
    }
    if (call.Files.ReadObject(ConsumedFile).contains(code)) {
        return {{"status", BonusStatus::Consumed}};
    }
    return {{"status", BonusStatus::Valid}, {"content", bonuses[code]}};
}

// The answer is made before the code is marked, so the first call gives Valid with the content,
// and a second one Consumed without it. Every branch of LookUpBonus must set "status", because
// reading a missing key of a const object is undefined. The content is copied into the account's
// file, so later edits of the bonus don't change that record.
Json GameApi::ConsumeBonus(const Call& call) const
{
    const Json answer = LookUpBonus(call);
    if (answer["status"] == BonusStatus::Valid) {
        Json consumed = call.Files.ReadObject(ConsumedFile);
        consumed[call.Http.matches.str(1)] = answer["content"];
        call.Files.WriteObject(ConsumedFile, consumed);
    }
    return answer;
}

Json GameApi::CheckUpdate(const Call& call) const
{
    const Json notices = _folder.ReadObject(NoticesFile);
    // With notices for "en" and "fr", a request for "fr" gets its own, one for "de" gets the
    // English, and without an English one the result is null.
    return {{"result", notices.value(call.Http.get_param_value("language"), notices.value(FallbackLanguage, Json()))}};
}

Json GameApi::DescribeRelease(const Call&) const
{
    const std::vector<int> versions = _folder.Below(ReleasesFolder).Numbers(ReleaseEnding);
    if (versions.empty()) {
        return {{"defaultPackage", nullptr}};
    }
    // Numbers sorts by value and not as text, so 10.zip is taken over 9.zip.
    const int version = versions.back();
    // The package is read and hashed again for each request, so a replaced file is described
    // correctly at once. If it vanished after the listing, value() throws and the request fails.
    const std::string package = ReadRelease(std::to_string(version)).value();
    // The URL has to match the download route, which maps /releases/12/puzzles.zip to 12.zip. Both
    // checksums are of the very bytes that route sends.
    return {{"defaultPackage",
             {{"resource", fmt::format("{}/releases/{}/puzzles.zip", _origin, version)},
              {"dataVersion", version},
              {"crc", Digest::Crc32(AsBytes(package))},
              {"assetFileHash", Digest::Md5(package)}}}};
}

// The version becomes part of a file name unchecked. The route lets through one to ten digits and
// DescribeRelease passes a printed int, so it holds no path separator; a new caller must keep to
// that.
std::optional<std::string> GameApi::ReadRelease(std::string_view version) const
{
    return _folder.Below(ReleasesFolder).Read(fmt::format("{}{}", version, ReleaseEnding));
}

}  // namespace Velmora::Server
