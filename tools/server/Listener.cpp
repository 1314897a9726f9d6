/*
 * Wraps an httplib server so that a route handler returns a value or throws, instead of filling in
 * a response. The constructor claims the port, the owner then adds routes, and ServeDuring accepts
 * requests until its callback returns. Every route runs through InTurn, which holds one mutex
 * around the handler and turns exceptions into JSON errors. State shared by route handlers thus
 * needs no lock of its own, but whatever BeforeEach and AfterEach install runs without that mutex.
 */
#include "server/Listener.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "server/Refusal.h"

namespace Velmora::Server {
namespace {

constexpr char Loopback[] = "127.0.0.1";
// 32 MiB, or 33,554,432 bytes. The library refuses a larger body itself, before a handler sees it.
constexpr std::size_t LargestBody = 32 * 1024 * 1024;

std::unique_ptr<httplib::Server> MakeServer(const ListenerOptions& options)
{
    if (options.Certificate.empty()) {
        return std::make_unique<httplib::Server>();
    }
    auto server = std::make_unique<httplib::SSLServer>(options.Certificate.c_str(), options.Key.c_str());
    // The library's constructor doesn't throw on a bad file, so without this check the failure
    // would show up only later.
    if (!server->is_valid()) {
        throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                             options.Certificate.native(), options.Key.native()));
    }
    return server;
}

/// The library's own choice would let a second server share the port, and get half of the requests.
void AllowQuickRestart(socket_t socket)
{
    const int yes = 1;
    // Lets a restarted server bind its port while connections of the previous run are still in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void SetJson(Response& response, const Json& body)
{
    response.set_content(JsonUtils::Serialize(body), "application/json");
}

void Refuse(Response& response, Status status, std::string_view reason)
{
    response.status = static_cast<int>(status);
    SetJson(response, {{"error", reason}});
}

}  // namespace

Listener::Listener(const ListenerOptions& options) : _server(MakeServer(options))
{
    // Has to come before the port is bound, as the library applies it when it creates the socket.
    _server->set_socket_options(AllowQuickRestart);
    _server->set_payload_max_length(LargestBody);
    // An idle connection would hold a thread, and hold up the exit.
    _server->set_keep_alive_max_count(1);
    _server->set_logger([](const Request& request, const Response& response) {
        Log::Info("{} {} {}", response.status, request.method, request.target);
    });

    // Both ways of binding end in one number, where a negative one means failure. The origin is
    // built from it and not from the option, so with port 0 it names the port that the system
    // picked.
    int port = options.Port;
    if (port == 0) {
        port = _server->bind_to_any_port(Loopback);
    } else if (!_server->bind_to_port(Loopback, port)) {
        port = -1;
    }
    if (port < 0) {
        throw std::runtime_error(fmt::format("cannot listen on port {}; is another server running?", options.Port));
    }
    _origin = fmt::format("{}://{}:{}", options.Certificate.empty() ? "http" : "https", Loopback, port);
}

void Listener::Get(const std::string& route, JsonHandler handler)
{
    _server->Get(route, AnswerWithJson(std::move(handler)));
}

void Listener::Post(const std::string& route, JsonHandler handler)
{
    _server->Post(route, AnswerWithJson(std::move(handler)));
}

void Listener::Delete(const std::string& route, JsonHandler handler)
{
    _server->Delete(route, AnswerWithJson(std::move(handler)));
}

void Listener::GetFile(const std::string& route, FileHandler handler)
{
    // The refusal is thrown inside InTurn, so a missing file is answered with a JSON error and not
    // with an empty download.
    _server->Get(route, InTurn([handler = std::move(handler)](const Request& request, Response& response) {
                     const std::optional<std::string> contents = handler(request);
                     if (!contents) {
                         throw Refusal(Status::NotFound, "there is no such file");
                     }
                     response.set_content(*contents, "application/octet-stream");
                 }));
}

void Listener::BeforeEach(std::function<bool(const Request&, Response&)> gate)
{
    // The library keeps a single handler of this kind, so a second call replaces the first; the
    // same goes for AfterEach.
    _server->set_pre_routing_handler([gate = std::move(gate)](const Request& request, Response& response) {
        return gate(request, response) ? httplib::Server::HandlerResponse::Handled
                                       : httplib::Server::HandlerResponse::Unhandled;
    });
}

void Listener::AfterEach(std::function<void(const Request&, Response&)> hook)
{
    _server->set_post_routing_handler(std::move(hook));
}

void Listener::ServeDuring(const std::function<void()>& wait)
{
    const std::jthread thread([this] { _server->listen_after_bind(); });
    // A stop that came sooner would be missed.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
    wait();
    // Must come before the end of the scope, where the jthread joins: that join waits for requests
    // under way, and without the stop it would never end.
    _server->stop();
}

httplib::Server::Handler Listener::AnswerWithJson(JsonHandler handler)
{
    return InTurn([handler = std::move(handler)](const Request& request, Response& response) {
        // The handler finishes before the response is touched, so one that throws leaves no
        // half-made answer.
        SetJson(response, handler(request));
    });
}

httplib::Server::Handler Listener::InTurn(httplib::Server::Handler handler)
{
    return [this, handler = std::move(handler)](const Request& request, Response& response) {
        // The mutex is not recursive: a handler that sent a request to one of this listener's own
        // routes and waited for it would block forever.
        const std::scoped_lock lock(_turn);
        // Refusal is itself a std::exception, so its clause has to come first, or a 404 would go
        // out as a 500.
        try {
            handler(request, response);
        } catch (const Refusal& refusal) {
            Refuse(response, refusal.GetStatus(), refusal.what());
        } catch (const std::exception& error) {
            Log::Warning("{}", error.what());
            // The client gets a fixed text, while the message, which may hold a file path, goes to
            // the log alone.
            Refuse(response, Status::InternalError, "the server's log says why");
        }
    };
}

}  // namespace Velmora::Server
