// Takes HTTP requests on the loopback address, and hands them to their handlers one at a time.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <thread>

namespace Velmora::Server {

using Request = httplib::Request;
using Response = httplib::Response;

struct ListenerOptions {
    /// 0 takes any free one.
    int Port = 0;
    /// With both, it speaks TLS.
    std::filesystem::path Certificate;
    std::filesystem::path Key;
};

/// A route is a regular expression for the whole path. A handler answers with status 200, or throws a `Refusal`.
class Listener {
public:
    using JsonHandler = std::function<Json(const Request&)>;
    /// None is "not found".
    using FileHandler = std::function<std::optional<std::string>(const Request&)>;

    /// Claims the port, or throws.
    explicit Listener(const ListenerOptions& options);

    /// Such as "http://127.0.0.1:8470".
    const std::string& Origin() const { return _origin; }

    void Get(const std::string& route, JsonHandler handler);
    void Post(const std::string& route, JsonHandler handler);
    void Delete(const std::string& route, JsonHandler handler);
    void GetFile(const std::string& route, FileHandler handler);
    /// Sees every request before its route, outside the turns, so it may hold one up without holding up the others.
    /// When it returns true it has answered the request, and the route is not asked.
    void BeforeEach(std::function<bool(const Request&, Response&)> gate);
    /// Sees every answer once its route has made it, before it is sent, outside the turns.
    void AfterEach(std::function<void(const Request&, Response&)> hook);

    bool IsRunning() const { return _server->is_running(); }

    /// Answers requests in the background for as long as `wait` runs.
    void ServeDuring(const std::function<void()>& wait);

private:
    httplib::Server::Handler AnswerWithJson(JsonHandler handler);
    httplib::Server::Handler InTurn(httplib::Server::Handler handler);

    std::unique_ptr<httplib::Server> _server;
    std::string _origin;
    std::mutex _turn;
};

}  // namespace Velmora::Server
