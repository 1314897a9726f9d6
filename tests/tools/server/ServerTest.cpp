/*
 * Tests the development server from outside, over real HTTP, and looks into its folder and log
 * where an answer alone proves too little. The test framework builds the fixture anew for each
 * test, so each has its own server, and the first account registered there is number 1. Most tests
 * register a player, pass the token to Call and compare either the JSON body or the bare status.
 * Some write into the server's folder while it runs, or stop and start it, to see what it reads
 * afresh and what it keeps.
 */
#include "platform/base/Digest.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "support/Certificate.h"
#include "support/DevServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace Velmora {
namespace {

using namespace Platform;
using namespace testing;
using namespace std::chrono_literals;
using nlohmann::json;

/// Talks to the server through the game's own HTTP client.
class ServerTest : public Test {
protected:
    HttpResponse Send(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        // The client answers only from within Poll, so the loop has to keep polling. The callback
        // writes to a local by reference, which holds because this method does not return before
        // the callback has run.
        _http.Send(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
        for (; !answer; std::this_thread::sleep_for(1ms)) {
            _http.Poll();
        }
        return *answer;
    }

    /// The answer's body, or its status when that is not 200. `line` is like "GET checkUpdate".
    json Call(const std::string& line, const std::string& token, const json& body = nullptr)
    {
        const std::size_t blank = line.find(' ');
        HttpRequest request{.Method = line.substr(0, blank),
                            .Url = Server.Origin() + "/api/" + line.substr(blank + 1),
                            .Headers = {{"Content-Type", "application/json"}},
                            .Body = body.is_null() ? "" : body.dump()};
        // An empty token sends no header at all, so tests can tell a missing token from a wrong
        // one.
        if (!token.empty()) {
            request.SetHeader("X-CVX-SESSION-TOKEN", token);
        }
        return BodyOrStatus(Send(request));
    }

    static json BodyOrStatus(const HttpResponse& response)
    {
        // A failure becomes a plain number, which lets a test compare a call directly with 401.
        // Reading a member with at() from such a number throws, so an unexpected failure cannot
        // pass unnoticed.
        return response.IsOk() ? json::parse(response.Body) : json(response.Status);
    }

    std::string Register() { return Call("POST user/register", "", {{"package_name", "test"}}).at("token"); }

    std::string Secret(const char* key) const { return Server.Settings().at(key); }

    DevServer Server;

private:
    CurlHttp _http;
};

TEST_F(ServerTest, AnswersOnlyToATokenThatItGaveAndKeepsNoneInTheClear)
{
    const std::string token = Register();
    const std::string deleted = Register();
    EXPECT_EQ(Call("DELETE user", deleted), json::object());
    // Another account after the deletion: the deleted token has to stay refused when new accounts
    // have been added since.
    Register();

    // The rest of the token is genuine, but with its first character changed it must not open
    // another account.
    const std::string otherAccount = "2" + token.substr(1);
    // No call here carries a body, so the token has to be judged first. The logins would otherwise
    // answer 400, as they do for a good token without a body.
    for (const char* line : {"POST user/bindFacebook", "POST user/bindGoogle", "POST user/bindApple", "DELETE user",
                             "POST user/extInfo", "GET accountData/v2", "POST accountData/v2", "POST event",
                             "GET bonus/consume/A", "POST bonus/consume/A", "GET checkUpdate", "GET online_release"}) {
        for (const std::string& wrong : {std::string(), std::string("../1"), token + "0", otherAccount, deleted}) {
            EXPECT_EQ(Call(line, wrong), 401) << line << " with " << wrong;
        }
    }

    // Stopped first, so that no file changes during the search. The walk also yields folders,
    // which count as empty text. After the restart the token still has to work, although no file
    // contains it.
    Server.Stop();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Server.Folder().Path())) {
        EXPECT_THAT(Files::ReadText(entry).value_or(""), Not(HasSubstr(token))) << entry;
    }
    Server.Start();
    EXPECT_EQ(Call("GET accountData/v2", token), R"({"payload":{}})"_json);
}

TEST_F(ServerTest, ALoginReachesTheSameAccountFromEveryDevice)
{
    // The two Facebook logins share a uid and differ only in the access token, and "ann" appears
    // with three providers. All five have to lead to different accounts.
    const std::pair<const char*, json> logins[] = {
        {"POST user/bindGoogle", {{"idToken", "ann"}}},
        {"POST user/bindGoogle", {{"idToken", "bob"}}},
        {"POST user/bindFacebook", {{"uid", "7"}, {"name", "Ann"}, {"avatar", "a.png"}, {"accessToken", "ann"}}},
        {"POST user/bindFacebook", {{"uid", "7"}, {"name", "Eve"}, {"avatar", "e.png"}, {"accessToken", "eve"}}},
        {"POST user/bindApple", {{"identityToken", "ann"}}},
    };
    const std::string firstDevice = Register();
    std::set<int> accounts;
    for (const auto& [line, login] : logins) {
        const json first = Call(line, firstDevice, login).at("user");
        const json second = Call(line, Register(), login).at("user");
        EXPECT_EQ(first["id"], second["id"]);
        EXPECT_EQ(second.value("name", ""), login.value("name", ""));
        EXPECT_TRUE(accounts.insert(first["id"].get<int>()).second) << login;

        // Each account stores its own number as coins through the first device's token. Reading it
        // back through the second device's token shows that both reach the same data.
        Call("POST accountData/v2", first["token"], {{"coins", first["id"]}});
        EXPECT_EQ(Call("GET accountData/v2", second["token"])["payload"]["coins"], first["id"]);
        EXPECT_EQ(Call(line, firstDevice), 400);
    }
    EXPECT_TRUE(accounts.contains(1)) << "the first login takes over the anonymous account";
}

TEST_F(ServerTest, MergesAnUploadByItsLevel)
{
    const json stored = R"({"lv":5,"coins":90,"cars":[1,2],"building":{"city":1,"lvs":"2"}})"_json;
    // At the same level the upload's values win, even 40 coins over 90, while lists are united and
    // members that it lacks are kept. A higher level replaces everything, so coins and building
    // vanish. A lower level is refused and leaves the stored copy alone.
    const std::tuple<json, int, json> cases[] = {
        {R"({"lv":5,"coins":40,"gems":3,"cars":[2,7],"building":{"lvs":"3"}})"_json, 0,
         R"({"lv":5,"coins":40,"gems":3,"cars":[1,2,7],"building":{"city":1,"lvs":"3"}})"_json},
        {R"({"lv":6,"cars":[7]})"_json, 0, R"({"lv":6,"cars":[7]})"_json},
        {R"({"lv":4,"coins":999})"_json, 40001001, stored},
    };
    for (const auto& [upload, code, result] : cases) {
        const std::string token = Register();
        Call("POST accountData/v2", token, stored);
        EXPECT_EQ(Call("POST accountData/v2", token, upload)["code"], code) << upload;
        // A body that is JSON but no object is refused. The next call shows that it also left the
        // stored copy unchanged.
        EXPECT_EQ(Call("POST accountData/v2", token, json::array({1})), 400);
        EXPECT_EQ(Call("GET accountData/v2", token)["payload"], result);
    }
}

TEST_F(ServerTest, ABonusCodePaysEachAccountOnce)
{
    const std::string ann = Register();
    EXPECT_EQ(Call("GET bonus/consume/A%20B", ann)["status"], 1);

    Server.Folder().Write("bonuses.json", R"({"A B": {"type": "COINS", "count": 200}})");
    const json valid = R"({"status":0,"content":{"type":"COINS","count":200}})"_json;
    // GET only asks, so the POST after it still succeeds. The POST uses the code up for this
    // account, and the next GET gives status 2. Another account can still use it.
    EXPECT_EQ(Call("GET bonus/consume/A%20B", ann), valid);
    EXPECT_EQ(Call("POST bonus/consume/A%20B", ann), valid);
    EXPECT_EQ(Call("GET bonus/consume/A%20B", ann), R"({"status":2})"_json);
    EXPECT_EQ(Call("GET bonus/consume/A%20B", Register()), valid);

    // The file is read while the server runs, so damage to it shows at the next request, as a 500
    // and a line in the log.
    Server.Folder().Write("bonuses.json", "{");
    EXPECT_EQ(Call("GET bonus/consume/A%20B", ann), 500);
    EXPECT_THAT(Server.LogText(), HasSubstr("bonuses.json is not a JSON object"));
}

TEST_F(ServerTest, OffersTheNoticeOfTheLanguageAndTheHighestRelease)
{
    const std::string token = Register();
    EXPECT_EQ(Call("GET checkUpdate?language=de", token), R"({"result":null})"_json);
    EXPECT_EQ(Call("GET online_release", token), R"({"defaultPackage":null})"_json);

    Server.Folder().Write("notices.json", R"({"en": {"id": 1}, "de": {"id": 2}})");
    EXPECT_EQ(Call("GET checkUpdate?language=de", token)["result"]["id"], 2);
    // There is no notice in Japanese, so the English one is given.
    EXPECT_EQ(Call("GET checkUpdate?language=ja", token)["result"]["id"], 1);

    // Names are compared as numbers: as text, 99 would come after 100. The other two are no
    // candidates, one for its ending and one for having no number. Each file holds its own name,
    // so the download below shows which one was served.
    for (const char* name : {"99.zip", "100.zip", "101.txt", "draft.zip"}) {
        Server.Folder().Write(std::string("releases/") + name, name);
    }
    const json release = Call("GET online_release", token)["defaultPackage"];
    EXPECT_EQ(release["dataVersion"], 100);
    EXPECT_EQ(Send({.Url = release["resource"]}).Body, "100.zip");
    EXPECT_EQ(Send({.Url = Server.Origin() + "/releases/98/puzzles.zip"}).Status, 404);
}

TEST_F(ServerTest, StoresAPackOfEventsOnce)
{
    const std::string token = Register();
    for (const char* uuid : {"a", "b", "a"}) {
        // The repeated pack gets the same answer as a new one, so a sender can repeat it without
        // harm. Only the count of records below shows that it was dropped.
        EXPECT_EQ(Call("POST event", token, {{"events", json::array()}, {"uuid", uuid}}), json::object());
    }
    EXPECT_EQ(Call("POST event", token, {{"uuid", "c"}}), 400);
    EXPECT_THAT(Server.ReadRecords("accounts/1/events.jsonl"), SizeIs(2));
}

TEST_F(ServerTest, TakesPicturesAndReportsOnlyWhenTheyAreSigned)
{
    const auto askForToken = [this](const std::string& key) {
        return Call("POST v1/token", "", {{"uid", nullptr}, {"signature", Digest::Md5(key + "pkg")}, {"pkg", "pkg"}});
    };
    // The default is the digest of the very content that upload sends, so the look-up fails before
    // the upload and finds the picture after it.
    const auto lookUp = [this](const std::string& token, const std::string& md5 = Digest::Md5("picture")) {
        return Call("POST v1/preUpload", "", {{"md5", md5}, {"token", token}});
    };
    const auto upload = [this](const std::string& token) {
        return BodyOrStatus(Send({.Method = "POST",
                                  .Url = Server.Origin() + "/api/v1/upload",
                                  .Form = {{"file", "picture", "../a.png"}, {"token", token}}}));
    };
    const auto report = [this](const std::string& salt) {
        return Call("POST v2/feedbackinsert", "", {{"time", 17}, {"signature", Digest::Md5("17" + salt)}});
    };
    const std::string salt = Secret("feedback_salt");

    EXPECT_EQ(askForToken("guess"), 403);
    EXPECT_EQ(upload("guess"), 401);
    const std::string token = askForToken(Secret("feedback_key"))["data"]["token"];
    EXPECT_EQ(lookUp(token)["ret"], 41104);
    // The digest has to look like one: a path in its place is refused.
    EXPECT_EQ(lookUp(token, "../settings.json"), 400);
    const json stored = upload(token);
    EXPECT_EQ(lookUp(token), stored);
    EXPECT_EQ(Send({.Url = stored["data"]["url"]}).Body, "picture");

    Server.Stop();
    Server.Start();
    // This token found the picture before the restart. Now the same look-up no longer gives it.
    EXPECT_EQ(lookUp(token)["ret"], 10217);
    EXPECT_EQ(report("guess"), 403);
    EXPECT_EQ(report(salt)["ret"], 0);
    EXPECT_THAT(Server.ReadRecords("feedback.jsonl"), SizeIs(1));
}

TEST_F(ServerTest, ListensOnLoopbackAloneAndSharesNeitherPortNorFolder)
{
    const std::string port = Server.Origin().substr(Server.Origin().rfind(':') + 1);
    // A server on every address would answer at this one too.
    EXPECT_EQ(Send({.Url = "http://127.0.0.2:" + port + "/api/checkUpdate"}).Status, 0);

    const TempFolder other;
    // Each command has one thing wrong. The first takes the running server's port with a folder of
    // its own. The second takes its folder, with port 0 so that the system picks a free port and
    // only the folder can clash. The third names files that do not exist.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{other / "state", "--port", port}, "cannot listen"},
        {{Server.Folder().Path(), "--port", "0"}, "in use"},
        {{other / "state", "--certificate", other / "none", "--key", other / "none"}, "certificate"},
    };
    // A copy, because the program's path is put in front of the arguments.
    for (auto [command, reason] : cases) {
        command.insert(command.begin(), Folders::Program() / "velmora-server");
        EXPECT_EQ(ChildProcess::Start(command, other / "errors")->Wait(2min), 1);
        EXPECT_THAT(Files::ReadText(other / "errors").value(), HasSubstr(reason));
    }
}

}  // namespace
}  // namespace Velmora
