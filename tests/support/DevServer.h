// Runs velmora-server for a test, on a free port and in a folder of its own.
#pragma once

#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

class Certificate;

namespace Platform {
class ChildProcess;
}

/// Make it before the games that use it: `Driver game({.Settings = server.Settings()})`. The test fails if the server
/// does not exit cleanly.
class DevServer {
public:
    /// With a certificate it speaks TLS, and its settings trust that certificate.
    explicit DevServer(const Certificate* certificate = nullptr);
    ~DevServer();

    /// What a game needs to reach it.
    nlohmann::json Settings() const { return ReadJson("settings.json"); }
    /// Such as "http://127.0.0.1:40123".
    const std::string& Origin() const { return _origin; }

    void Stop();
    /// Again, on the same port and over the same state.
    void Start();

    const TempFolder& Folder() const { return _state; }
    /// A JSON file of its folder, such as "accounts/1/progress.json"; null while it is missing.
    nlohmann::json ReadJson(const std::string& name) const;
    /// The lines of a file such as "feedback.jsonl" or "accounts/1/events.jsonl".
    std::vector<nlohmann::json> ReadRecords(const std::string& name) const;
    /// Since the latest start. It has a line like "200 GET /api/online_release" for each request answered.
    std::string LogText() const;

private:
    TempFolder _state;
    std::vector<std::string> _tlsArguments;
    std::string _origin;
    std::unique_ptr<Platform::ChildProcess> _process;
};

}  // namespace Velmora
