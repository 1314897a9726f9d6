/*
 * Sends real requests from the HTTP client to small servers on this machine, with and without TLS.
 * The echo page writes back what reached it, so the tests can compare method, headers and body as
 * one string. Each fetch makes its own client and polls it until it is idle. The last test checks
 * the rules for URLs without any network.
 */
#include "platform/net/CurlHttp.h"
#include "platform/net/Url.h"
#include "support/Certificate.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

namespace Velmora::Platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

/// "/echo" describes the request, and "/go?status=&to=" redirects.
class LoopbackServer {
public:
    // With a certificate the server speaks HTTPS, otherwise plain HTTP. The port is bound before
    // the thread starts, so the origin is complete by then, and the system picks a free one.
    explicit LoopbackServer(const Certificate* certificate = nullptr)
        : _server(certificate ? new httplib::SSLServer(certificate->File().c_str(), certificate->KeyFile().c_str())
                              : new httplib::Server)
    {
        _server->Get("/echo", Echo).Post("/echo", Echo).Delete("/echo", Echo);
        _server->Get("/go", Redirect).Post("/go", Redirect);
        _server->Get("/loop", [](const Request&, Response& answer) { answer.set_redirect("/loop"); });
        _server->Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(500ms); });
        _server->set_keep_alive_timeout(1);
        _origin = fmt::format("http{}://127.0.0.1:{}", certificate ? "s" : "", _server->bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        // Returns only when the server is running, so that neither a request nor the stop in the
        // destructor can come too early.
        while (!_server->is_running()) {
            std::this_thread::yield();
        }
    }

    ~LoopbackServer() { _server->stop(); }

    // Adds the slash itself, so paths are given without one in front.
    std::string operator/(std::string_view path) const { return fmt::format("{}/{}", _origin, path); }

private:
    static void Echo(const Request& request, Response& answer)
    {
        // A header that was not sent shows as an empty value, which lets a test prove its absence.
        answer.body = fmt::format("{} token={} type={} {}", request.method, request.get_header_value("X-Token"),
                                  request.get_header_value("Content-Type"), request.body);
        for (const auto& [name, part] : request.files) {
            answer.body += fmt::format("[{}|{}|{}|{}]", name, part.filename, part.content_type, part.content);
        }
    }

    static void Redirect(const Request& request, Response& answer)
    {
        answer.set_redirect(request.get_param_value("to"), std::stoi(request.get_param_value("status")));
    }

    std::unique_ptr<httplib::Server> _server;
    std::string _origin;
    // Declared last, so it is destroyed first: the thread is joined before the server it runs on
    // is freed.
    std::jthread _thread;
};

HttpResponse Fetch(HttpRequest request, const std::filesystem::path& caFile = {})
{
    CurlHttp http(caFile);
    std::optional<HttpResponse> answer;
    http.Send(std::move(request), [&answer](HttpResponse response) { answer = std::move(response); });
    // The callback may run only from a poll. A caller can then finish its own set-up after
    // sending, without being called back halfway.
    EXPECT_FALSE(answer) << "answered inside the call";
    while (http.IsBusy()) {
        std::this_thread::sleep_for(1ms);
        http.Poll();
    }
    // Throws if the client went idle without an answer, which fails the test instead of reading an
    // empty result.
    return answer.value();
}

const std::vector<HttpHeader> Token{{"X-Token", "t"}};

TEST(CurlHttp, SendsWhatItIsGivenAndNoContentTypeOfItsOwn)
{
    const LoopbackServer server;
    const std::string echo = server / "echo";
    EXPECT_EQ(Fetch({"GET", echo, Token}).Body, "GET token=t type= ");
    EXPECT_EQ(Fetch({"DELETE", echo}).Body, "DELETE token= type= ");
    // Curl would give a POST a form content type by default, so the empty type shows that this was
    // suppressed.
    EXPECT_EQ(Fetch({"POST", echo}).Body, "POST token= type= ");
    EXPECT_EQ(Fetch({"POST", echo, {{"Content-Type", "application/json"}}, "{}"}).Body,
              "POST token= type=application/json {}");

    // The length is passed explicitly, as the text would otherwise end at its zero byte. The
    // upload must carry all three bytes.
    const std::string binary("a\0b", 3);
    EXPECT_THAT(
        Fetch({.Method = "POST", .Url = echo, .Form = {{"file", binary, "p.png", "image/png"}, {"n", "2"}}}).Body,
        testing::EndsWith("[file|p.png|image/png|" + binary + "][n|||2]"));

    const HttpResponse missing = Fetch({.Url = server / "missing"});
    // An error status is reported as an error, but the number itself is kept for the caller.
    EXPECT_EQ(std::pair(missing.Status, missing.Error), std::pair(404, std::string("HTTP 404")));
}

TEST(CurlHttp, GivesUpOnWhatIsTooSlowTooLongOrEndless)
{
    const LoopbackServer server;
    // The page takes 500 ms to answer, ten times the limit given here.
    EXPECT_THAT(Fetch({.Url = server / "slow", .TimeoutSeconds = 0.05}).Error, HasSubstr("Timeout"));
    // The echo of a bare GET is 17 bytes long, more than the 8 allowed.
    const HttpResponse tooLong = Fetch({.Url = server / "echo", .MaxResponseBytes = 8});
    EXPECT_THAT(tooLong.Error, HasSubstr("too long"));
    EXPECT_TRUE(tooLong.IsTooLong);
    EXPECT_THAT(Fetch({.Url = server / "loop"}).Error, HasSubstr("redirects"));
}

TEST(CurlHttp, KeepsHeadersAndBodiesToTheirOwnOrigin)
{
    const LoopbackServer own;
    // Differs from the first server only by its port, which is enough to make it another origin.
    const LoopbackServer other;
    const auto via = [&](int status, const std::string& to) {
        // The target is escaped because it travels inside the query, where its own special
        // characters would be misread.
        return own / fmt::format("go?status={}&to={}", status, Url::Escape(to));
    };
    // Status 307 repeats the method and body, and within the same origin the token may go along
    // too.
    EXPECT_EQ(Fetch({"POST", via(307, "/echo"), Token, "save"}).Body, "POST token=t type= save");
    EXPECT_EQ(Fetch({"GET", via(302, other / "echo"), Token}).Body, "GET token= type= ");
    // Status 303 turns the POST into a GET, so it can be followed without the body, and the token
    // is dropped.
    EXPECT_EQ(Fetch({"POST", via(303, other / "echo"), Token, "save"}).Body, "GET token= type= ");
    // Following this one would hand the body to another origin, so the redirect itself is returned
    // as the answer.
    EXPECT_EQ(Fetch({"POST", via(307, other / "echo"), Token, "save"}).Status, 307);
    EXPECT_THAT(Fetch({"GET", via(302, "http://example.invalid/")}).Error, HasSubstr("HTTPS"));
}

TEST(CurlHttp, RefusesAHeaderThatWouldBreakItsLine)
{
    const LoopbackServer server;
    HttpRequest request{.Url = server / "echo"};
    EXPECT_FALSE(request.SetHeader("X-Os", "a\r\nX-Token: forged"));
    EXPECT_EQ(Fetch(request).Body, "GET token= type= ");
    // Writes the list directly and so goes round the check in the setter. The client has to refuse
    // it as well, and status 0 means that no answer came.
    request.Headers = {{"X-Os", "a\nX-Token: forged"}};
    EXPECT_EQ(Fetch(request).Status, 0);
}

TEST(CurlHttp, TrustsOnlyTheRightCertificateForTheRightHost)
{
    const Certificate good;
    const Certificate foreign("DNS:example.org");
    const LoopbackServer server(&good);
    const LoopbackServer impostor(&foreign);
    EXPECT_TRUE(Fetch({.Url = server / "echo"}, good.File()).IsOk());
    EXPECT_THAT(Fetch({.Url = server / "echo"}).Error, HasSubstr("certificate"));
    // The authority given is a different one, so the server's certificate cannot be verified.
    EXPECT_THAT(Fetch({.Url = server / "echo"}, foreign.File()).Error, HasSubstr("certificate"));
    // Here the certificate is the known one, but it was issued for example.org and not for the
    // address called.
    EXPECT_THAT(Fetch({.Url = impostor / "echo"}, foreign.File()).Error, HasSubstr("certificate"));
}

TEST(Url, AllowsPlainHttpForThisMachineAlone)
{
    for (const char* url : {"https://example.org/", "http://localhost:8/", "http://127.9.0.1/", "http://[::1]:8/"}) {
        EXPECT_TRUE(Url::IsSecure(url)) << url;
    }
    // Several of these only look local: the loopback address is the start of a longer host name,
    // or a user name before the @ sign.
    for (const char* url : {"", "user/register", "http://example.org/", "http://127.0.0.1.example.org/",
                            "http://127.0.0.1@example.org/", "http://localhost.example.org/", "file:///etc/passwd"}) {
        EXPECT_FALSE(Url::IsSecure(url)) << url;
    }
    EXPECT_TRUE(Url::HaveSameOrigin("https://Example.org/api/", "https://example.org:443/other"));
    // Two empty texts are equal but have no origin, so equality alone must not be taken for a
    // match.
    EXPECT_FALSE(Url::HaveSameOrigin("", ""));
}

}  // namespace
}  // namespace Velmora::Platform
