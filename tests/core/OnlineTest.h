// The fixture of tests that answer the game's requests one by one.
#pragma once

#include "core/account/AccountManager.h"
#include "support/GameTest.h"

namespace Velmora {

class OnlineTest : public GameTest {
protected:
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
        RunFrames(2);
    }

    void Fail(std::string_view path) { Answer(path, "", 503); }

    /// The requests since the last call, each as "POST path body".
    std::vector<std::string> TakeRequests()
    {
        std::vector<std::string> lines;
        for (const auto& request : std::span(Outside().Http.Requests()).subspan(_taken)) {
            lines.push_back(fmt::format("{} {}{}{}", request.Method, request.Url.substr(sizeof ApiUrl - 1),
                                        request.Body.empty() ? "" : " ", request.Body));
        }
        _taken += lines.size();
        return lines;
    }

private:
    std::size_t _taken = 0;
};

}  // namespace Velmora
