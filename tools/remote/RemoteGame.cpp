/*
 * Runs the game as a child process and talks to it in lines: one command goes in, one JSON answer
 * comes out. The constructor writes the starting documents and then launches the process, while
 * Restart launches it again on whatever the folder holds by then. Commands pass through Try, and
 * Do adds an exception when the answer is not ok. Errors found in the answers gather in one list
 * until TakeErrors empties it. After Quit or Kill there is no process, and a command throws until
 * Restart.
 */
#include "remote/RemoteGame.h"

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/system/ChildProcess.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

using nlohmann::json;

/// Generous, for a busy machine and a build with sanitizers.
constexpr std::chrono::seconds AnswerPatience{300};

}  // namespace

RemoteGame::RemoteGame(std::filesystem::path folder, GameStart start)
    : _folder(std::move(folder)), _arguments(std::move(start.Arguments)), _environment(std::move(start.Environment))
{
    if (!start.HasInterstitials) {
        // A value that the caller has set stays, because emplace does not overwrite an existing
        // key.
        start.Settings["remote_config"].emplace("first_interstitial", std::numeric_limits<int>::max());
    }
    WriteDocument("data/prefs.json", start.Preferences);
    WriteDocument("data/sync_data", start.SyncData);
    WriteDocument("settings.json", start.Settings);
    // These come after the documents, so a file named "prefs.json" or "sync_data" replaces the one
    // written above.
    for (const auto& [name, text] : start.Files) {
        if (const std::error_code error = Platform::Files::Write(DataFolder() / name, text)) {
            throw std::system_error(error, DataFolder() / name);
        }
    }
    Start();
}

// Defined here because the unique_ptr needs the complete ChildProcess type to destroy it, and the
// header only declares it.
RemoteGame::~RemoteGame() = default;

void RemoteGame::WriteDocument(const std::string& name, const json& document) const
{
    if (document.is_null()) {
        return;
    }
    if (const std::error_code error = Platform::Files::Write(_folder / name, document.dump())) {
        throw std::system_error(error, _folder / name);
    }
}

void RemoteGame::Start()
{
    // The game starts in the system's language, which a run must not depend on.
    std::vector<std::string> command{"env", "LC_ALL=C"};
    // The variables must precede the program, or env would pass them on as arguments. They follow
    // LC_ALL=C, so a caller's own LC_ALL wins.
    command.insert(command.end(), _environment.begin(), _environment.end());
    command.insert(command.end(), {Platform::Folders::Program() / "velmora-drive", "--data-dir", DataFolder(),
                                   "--settings", _folder / "settings.json"});
    command.insert(command.end(), _arguments.begin(), _arguments.end());
    if (std::ranges::count(_arguments, "--now") == 0) {
        command.insert(command.end(), {"--now", std::to_string(UnixStart)});
    }
    _game = Platform::ChildProcess::Start(command, _folder / "log");
}

json RemoteGame::Try(const std::string& command)
{
    const auto line = _game && _game->Write(command + '\n') ? _game->ReadLine(AnswerPatience) : std::nullopt;
    if (!line) {
        // Answers are matched to commands by order alone, so a late one would be taken for the
        // answer to the next command. Ending the game rules that out.
        Kill();
        throw std::runtime_error("no answer to \"" + command + "\"; the log:\n" + LogText());
    }
    const json answer = json::parse(*line);
    // Noted before Do looks at the outcome, so the errors of a failed command are kept too.
    NoteErrors(answer);
    return answer;
}

void RemoteGame::NoteErrors(const json& answer)
{
    for (const json& error : answer.value("errors", json::array())) {
        _errors.push_back(error);
    }
}

json RemoteGame::Do(const std::string& command)
{
    json answer = Try(command);
    if (!answer.at("ok")) {
        throw std::runtime_error("\"" + command + "\" failed: " + answer.value("error", ""));
    }
    return answer;
}

void RemoteGame::Tap(const std::string& path)
{
    Do("until " + path + " 10");
    Do("tap " + path);
}

void RemoteGame::TapAt(const json& point)
{
    for (const char* action : {"down", "up"}) {
        Do(fmt::format("touch 0 {} {} {}", action, point[0].dump(), point[1].dump()));
    }
}

std::vector<std::string> RemoteGame::TakeErrors()
{
    if (_game) {
        // The state itself is not needed; its answer brings in the errors logged since the last
        // command. With no game running, those already gathered are returned.
        State();
    }
    return std::exchange(_errors, {});
}

double RemoteGame::PeakMegabytes() const
{
    // Needs a running game, so call it before Quit or Kill.
    return _game->PeakMegabytes();
}

void RemoteGame::Quit()
{
    if (!_game) {
        return;
    }
    // The game may have quit by itself, and then there is no state to ask for.
    _game->Write("state\n");
    // The last request goes in before the input closes, and its answer, if there is one, carries
    // the final errors.
    _game->CloseInput();
    if (const std::optional<std::string> line = _game->ReadLine(AnswerPatience)) {
        NoteErrors(json::parse(*line));
    }
    // The exchange clears _game even when the exit is not clean, so a later Quit returns at once
    // and Restart can start afresh.
    if (std::exchange(_game, nullptr)->Wait(AnswerPatience) != 0) {
        throw std::runtime_error("the game did not exit cleanly; the log:\n" + LogText());
    }
}

void RemoteGame::Kill()
{
    _game.reset();
}

void RemoteGame::Restart(std::optional<std::vector<std::string>> arguments,
                         std::optional<std::vector<std::string>> environment)
{
    Quit();
    // An absent list keeps the earlier one, while an empty list clears it.
    _arguments = arguments.value_or(_arguments);
    _environment = environment.value_or(_environment);
    Start();
}

std::string RemoteGame::LogText() const
{
    return Platform::Files::ReadText(_folder / "log").value_or("");
}

}  // namespace Velmora
