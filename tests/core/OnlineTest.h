// The fixture of tests that answer the game's requests one by one.
#pragma once

#include "core/account/AccountManager.h"
#include "support/GameTest.h"

namespace Velmora {

class OnlineTest : public GameTest {
protected:
    // Stored accounts.
    static constexpr char Anonymous[] = R"({"Id":1,"Token":"one","Name":null,"Avatar":null,"Type":0})";
    static constexpr char SignedIn[] = R"({"Id":1,"Token":"one","Type":2})";

    OnlineTest() { Outside().Http.HoldRequests(); }

    /// Starts the game, and lets it make its first request.
    void Launch(std::string_view storedAccount = {})
    {
        if (!storedAccount.empty()) {
            Outside().Preferences.SetString("ACCOUNT", storedAccount);
        }
        CreateManagers();
        while (!Player().IsStarted()) {
            RunFrame();
        }
    }

    void Answer(std::string_view path, std::string body, int status = 200)
    {
        Outside().Http.Answer(path, {.Status = status, .Body = std::move(body)});
        // The answer, a merge off the main thread, and a save that an upload may wait for.
        RunFrames(3);
    }

    void Fail(std::string_view path) { Answer(path, "", 503); }

    /// The requests since the last call, each as "POST path body", but for the update check of every launch.
    std::vector<std::string> TakeRequests()
    {
        std::vector<std::string> lines;
        for (const auto& request : std::span(Outside().Http.Requests()).subspan(_taken)) {
            if (request.Url.find("checkUpdate") == std::string::npos) {
                lines.push_back(fmt::format("{} {}{}{}", request.Method, request.Url.substr(sizeof ApiUrl - 1),
                                            request.Body.empty() ? "" : " ", request.Body));
            }
        }
        _taken = Outside().Http.Requests().size();
        return lines;
    }

private:
    std::size_t _taken = 0;
};

}  // namespace Velmora
