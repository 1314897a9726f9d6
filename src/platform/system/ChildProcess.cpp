/*
 * Runs another program over one socket that serves as both its standard input and its standard
 * output. Start creates the pair and spawns the child; Write and ReadLine then use this side, with
 * `_received` holding bytes that do not yet form a returned line. `_status` stays empty until Wait
 * has collected the child's end. From then on the process id may belong to a stranger, so signals
 * and memory readings depend on `_status` being empty.
 */
#include "platform/system/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <fstream>
#include <thread>

namespace Velmora::Platform {

using namespace std::chrono_literals;

std::unique_ptr<ChildProcess> ChildProcess::Start(std::vector<std::string> arguments,
                                                  const std::filesystem::path& errorFile)
{
    // A socket rather than pipes, because only a socket can be written to without the risk of SIGPIPE.
    std::array<int, 2> ends{};
    // Close-on-exec keeps the raw ends out of spawned programs. The child gets its end only
    // through the copies made below as descriptors 0 and 1.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        return nullptr;
    }
    Descriptor ours(ends[0]);
    const Descriptor theirs(ends[1]);

    // The pointers lead into `arguments`, which must stay unchanged until the spawn. There must be
    // at least one argument, since the first names the program, and the null marks the end of the
    // list.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs.Number(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, theirs.Number(), STDOUT_FILENO);
    if (!errorFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         S_IRUSR | S_IWUSR);
    }
    pid_t id = 0;
    const int error = posix_spawnp(&id, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<ChildProcess>(error == 0 ? new ChildProcess(id, std::move(ours)) : nullptr);
}

ChildProcess::~ChildProcess()
{
    if (!_status) {
        SendSignal(SIGKILL);
        // Collects the killed child, which would otherwise remain as a zombie while this process
        // runs.
        TEMP_FAILURE_RETRY(waitpid(_id, nullptr, 0));
    }
}

// One send may take only part of the text, so the rest is sent in further rounds. It blocks while
// the socket's buffer is full.
bool ChildProcess::Write(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(send(_channel.Number(), text.data(), text.size(), MSG_NOSIGNAL));
        if (count < 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

void ChildProcess::CloseInput()
{
    // Closes only the sending direction: the child sees the end of its input, while its output can
    // still be read.
    shutdown(_channel.Number(), SHUT_WR);
}

// Bytes without a line break stay for the next call. If "ab" arrives before the time is up and
// "c\nd" later, the second call returns "abc" and keeps "d".
std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout)
{
    std::size_t end = 0;
    while ((end = _received.find('\n')) == std::string::npos) {
        if (!Receive(timeout)) {
            return std::nullopt;
        }
    }
    std::string line = _received.substr(0, end);
    _received.erase(0, end + 1);
    return line;
}

bool ChildProcess::Receive(std::chrono::milliseconds timeout)
{
    pollfd readable{.fd = _channel.Number(), .events = POLLIN};
    if (TEMP_FAILURE_RETRY(poll(&readable, 1, static_cast<int>(timeout.count()))) <= 0) {
        return false;
    }
    std::array<char, 16 * 1024> piece{};
    const ssize_t count = TEMP_FAILURE_RETRY(read(_channel.Number(), piece.data(), piece.size()));
    // Zero means that the child's side is closed and nothing more will come.
    if (count <= 0) {
        return false;
    }
    _received.append(piece.data(), static_cast<std::size_t>(count));
    return true;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout)
{
    constexpr int SignalBase = 128;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!_status) {
        if (int status = 0; waitpid(_id, &status, WNOHANG) != 0) {
            // Without WUNTRACED a stopped child is not reported, so one that did not exit was
            // ended by a signal. SIGKILL, 9, gives 137.
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : SignalBase + WTERMSIG(status);
        } else if (std::chrono::steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(2ms);
        }
    }
    return _status;
}

void ChildProcess::SendSignal(int signal)
{
    if (!_status) {
        kill(_id, signal);
    }
}

double ChildProcess::PeakMegabytes() const
{
    constexpr double KilobytesPerMegabyte = 1024;
    std::ifstream status("/proc/" + std::to_string(_id) + "/status");
    double kilobytes = 0;
    // VmHWM is in kilobytes: 20480 gives 20 megabytes. Once `_status` is set the loop does not
    // run, and the result is 0.
    for (std::string word; !_status && status >> word;) {
        if (word == "VmHWM:") {
            status >> kilobytes;
        }
    }
    return kilobytes / KilobytesPerMegabyte;
}

}  // namespace Velmora::Platform
