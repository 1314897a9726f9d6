// Another program, started without a shell, with a channel to its standard input and output.
#pragma once

#include "platform/base/Descriptor.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Platform {

class ChildProcess {
public:
    /// The first argument is the program, looked for on the PATH. Its standard error goes to `errorFile`, when one is
    /// named. Null when it cannot be started.
    static std::unique_ptr<ChildProcess> Start(std::vector<std::string> arguments,
                                               const std::filesystem::path& errorFile = {});
    /// Kills it if it still runs.
    ~ChildProcess();

    /// False when it no longer listens.
    bool Write(std::string_view text);
    void CloseInput();

    /// Its next whole line, without the line break. None when the time is up or its output has ended.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);

    /// Its exit status, or 128 plus the signal that ended it. None when the time is up and it still runs.
    std::optional<int> Wait(std::chrono::milliseconds timeout);

    void SendSignal(int signal);

    /// The most memory that it has held in RAM; 0 once it has ended.
    double PeakMegabytes() const;

private:
    ChildProcess(pid_t id, Descriptor channel) : _id(id), _channel(std::move(channel)) {}

    bool Receive(std::chrono::milliseconds timeout);

    pid_t _id;
    Descriptor _channel;
    std::string _received;
    std::optional<int> _status;
};

}  // namespace Velmora::Platform
