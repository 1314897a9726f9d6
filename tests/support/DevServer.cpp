/*
 * Runs the server as a child process and learns its address from the first line it prints. The
 * state folder and the origin outlive the process, so `Stop` followed by `Start` brings back the
 * same server over the same data. Construction starts it and destruction stops it, and a test may
 * do both in between.
 */
#include "support/DevServer.h"

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "support/Certificate.h"
#include "support/JsonFiles.h"

#include <gtest/gtest.h>

#include <csignal>

namespace Velmora {
namespace {

using nlohmann::json;

constexpr std::chrono::minutes ServerPatience{2};

}  // namespace

DevServer::DevServer(const Certificate* certificate)
{
    if (certificate) {
        _tlsArguments = {"--certificate", certificate->File(), "--key", certificate->KeyFile()};
    }
    Start();
}

DevServer::~DevServer()
{
    Stop();
}

void DevServer::Start()
{
    const std::string port = _origin.empty() ? "0" : _origin.substr(_origin.rfind(':') + 1);
    std::vector<std::string> command{Platform::Folders::Program() / "velmora-server", _state.Path(), "--port", port};
    command.insert(command.end(), _tlsArguments.begin(), _tlsArguments.end());
    _process = Platform::ChildProcess::Start(command, _state / "log");
    const std::optional<std::string> greeting = _process ? _process->ReadLine(ServerPatience) : std::nullopt;
    if (!greeting) {
        throw std::runtime_error("the server did not start: " + LogText());
    }
    _origin = greeting->substr(greeting->find("http"));
}

void DevServer::Stop()
{
    // The move leaves the member null, so the destructor does nothing after a test's own `Stop`.
    if (const auto process = std::move(_process)) {
        process->SendSignal(SIGTERM);
        EXPECT_EQ(process->Wait(ServerPatience), 0) << LogText();
    }
}

json DevServer::ReadJson(const std::string& name) const
{
    return ReadJsonDocument(_state / name);
}

std::vector<json> DevServer::ReadRecords(const std::string& name) const
{
    return ReadJsonLines(_state / name);
}

std::string DevServer::LogText() const
{
    return Platform::Files::ReadText(_state / "log").value_or("");
}

}  // namespace Velmora
