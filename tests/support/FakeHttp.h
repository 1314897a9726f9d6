// An HTTP client whose server is the test.
#pragma once

#include "platform/net/Http.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace Velmora {

/// Offline at first: every request fails in the next frame.
class FakeHttp final : public Platform::Http {
public:
    /// Gives the answer to a request, or none to hold it until `Answer`.
    using Server = std::function<std::optional<Platform::HttpResponse>(const Platform::HttpRequest&)>;

    void SetServer(Server server) { _server = std::move(server); }

    void HoldRequests()
    {
        _server = [](const Platform::HttpRequest&) { return std::nullopt; };
    }

    /// Answers, in the next frame, the oldest held request whose address holds `fragment`.
    void Answer(std::string_view fragment, Platform::HttpResponse response)
    {
        const auto found = std::ranges::find_if(_open, [fragment](const Exchange& each) {
            return !each.Response && each.Url.find(fragment) != std::string::npos;
        });
        ASSERT_TRUE(found != _open.end()) << "no request to " << fragment << " is waiting";
        found->Response = std::move(response);
    }

    /// Every request so far.
    const std::vector<Platform::HttpRequest>& Requests() const { return _requests; }

    void Send(Platform::HttpRequest request, Callback onAnswer) override
    {
        _open.push_back({request.Url, request.MaxResponseBytes, std::move(onAnswer), _server(request)});
        _requests.push_back(std::move(request));
    }

    void Poll() override
    {
        std::vector<Exchange> answered;
        for (Exchange& each : std::exchange(_open, {})) {
            (each.Response ? answered : _open).push_back(std::move(each));
        }
        for (const Exchange& each : answered) {
            const bool isTooLong = each.Response->Body.size() > each.MaxResponseBytes;
            each.OnAnswer(isTooLong ? Platform::HttpResponse{.Error = "too long", .IsTooLong = true} : *each.Response);
        }
    }

    bool IsBusy() const override { return !_open.empty(); }

private:
    struct Exchange {
        std::string Url;
        std::size_t MaxResponseBytes;
        Callback OnAnswer;
        std::optional<Platform::HttpResponse> Response;
    };

    Server _server = [](const Platform::HttpRequest&) { return Platform::HttpResponse{.Error = "offline"}; };
    std::vector<Platform::HttpRequest> _requests;
    std::vector<Exchange> _open;
};

}  // namespace Velmora
