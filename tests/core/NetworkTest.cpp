/*
 * Checks what the network layer sends and how it judges the answers. Each test launches with a
 * stored account, sends a request through Managers::Network(), and then looks at the recorded
 * headers or answers the held request and looks at what the callback got.
 */
#include "core/OnlineTest.h"
#include "core/network/NetworkManager.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class NetworkTest : public OnlineTest {
protected:
    // Reads the newest recorded request, so one must have been made before the call.
    std::vector<std::string> LastHeaderNames()
    {
        std::vector<std::string> names;
        for (const auto& header : Outside().Http.Requests().back().Headers) {
            names.push_back(header.Name);
        }
        return names;
    }
};

TEST_F(NetworkTest, TellsWhoThePlayerIsOnlyToItsOwnServer)
{
    Launch(R"({"Token":"one"})");
    RunFrame();

    Managers::Network().POST("event", {{"a", 1}});
    EXPECT_THAT(LastHeaderNames(), ElementsAre("Accept-Encording", "X-COUNTRY", "X-CLIENT", "X-OS", "X-DEVICE-AD-ID",
                                               "X-GOOGLE-ID", "X-CVX-SESSION-TOKEN", "Content-Type"));
    // A full address on another server gets no device ids and no session token.
    Managers::Network().POST("https://game.example.net/api/event", Json::object());
    EXPECT_THAT(LastHeaderNames(), ElementsAre("Accept-Encording", "X-COUNTRY", "X-CLIENT", "X-OS"));
}

TEST_F(NetworkTest, LeavesOutATokenThatWouldBreakItsLine)
{
    // The escapes are part of the JSON, so the token as read holds a real line break, which would
    // start a header of its own.
    Launch(R"({"Token":"one\r\nX-Evil: 1"})");
    Managers::Network().GET("x");

    EXPECT_THAT(LastHeaderNames(), testing::Not(testing::Contains("X-CVX-SESSION-TOKEN")));
}

TEST_F(NetworkTest, CountsOnlyStatus200AsASuccess)
{
    Launch(R"({"Token":"one"})");
    // Even 201 counts as a failure, and a failure hands over an empty text: "false " ends right
    // after the space.
    for (const auto& [status, outcome] : {std::pair{200, "true text"}, {201, "false "}, {404, "false "}}) {
        std::string got;
        Managers::Network().GET("ping",
                                [&](bool isOk, const std::string& text) { got = fmt::format("{} {}", isOk, text); });
        Answer("ping", "text", status);
        EXPECT_EQ(got, outcome);
    }
}

TEST_F(NetworkTest, RefusesAnAnswerFarLongerThanAnyRealOne)
{
    Launch(R"({"Token":"one"})");
    for (const auto& [size, isTaken] : {std::pair{std::size_t{100'000}, true}, {std::size_t{2'000'000}, false}}) {
        // Stays empty if the callback is never called, so an answer dropped in silence fails the
        // test too.
        std::optional<std::pair<bool, std::size_t>> got;
        Managers::Network().GET("bonus/consume/SPRING",
                                [&](bool isOk, const std::string& text) { got.emplace(isOk, text.size()); });
        Answer("bonus", std::string(size, ' '));
        // 100,000 characters arrive whole, while 2,000,000 are reported as a failure with a text
        // of size 0.
        EXPECT_EQ(got, std::pair(isTaken, isTaken ? size : 0)) << size;
    }
}

}  // namespace
}  // namespace Velmora
