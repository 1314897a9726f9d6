#include "support/Driver.h"

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/system/ChildProcess.h"
#include "support/JsonFiles.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

/// Generous, for a busy machine and a build with sanitizers.
constexpr auto Patience = 300s;

}  // namespace

Driver::Driver(GameStart start) : _arguments(std::move(start.Arguments))
{
    if (!start.Preferences.is_null()) {
        _folder.Write("data/prefs.json", start.Preferences.dump());
    }
    if (!start.SyncData.is_null()) {
        _folder.Write("data/sync_data", start.SyncData.dump());
    }
    if (!start.HasInterstitials) {
        start.Settings["remote_config"].emplace("first_interstitial", std::numeric_limits<int>::max());
    }
    start.Settings.emplace("journal", _folder / "journal");
    _journal = start.Settings["journal"].get<std::string>();
    _folder.Write("settings.json", start.Settings.dump());
    Start();
}

Driver::~Driver()
{
    try {
        Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_THAT(_errors, testing::IsEmpty()) << "the game logged errors";
}

void Driver::Start()
{
    // The game starts in the system's language, which a test must not depend on.
    std::vector<std::string> command{"env",
                                     "LC_ALL=C",
                                     Platform::Folders::Program() / "velmora-drive",
                                     "--data-dir",
                                     DataFolder(),
                                     "--settings",
                                     _folder / "settings.json"};
    command.insert(command.end(), _arguments.begin(), _arguments.end());
    if (std::ranges::count(_arguments, "--now") == 0) {
        command.insert(command.end(), {"--now", std::to_string(UnixStart)});
    }
    _game = Platform::ChildProcess::Start(command, _folder / "log");
}

json Driver::Try(const std::string& command)
{
    const auto line = _game && _game->Write(command + '\n') ? _game->ReadLine(Patience) : std::nullopt;
    if (!line) {
        Kill();
        throw std::runtime_error("no answer to \"" + command + "\"; the log:\n" + LogText());
    }
    const json answer = json::parse(*line);
    NoteErrors(answer);
    return answer;
}

void Driver::NoteErrors(const json& answer)
{
    for (const json& error : answer.value("errors", json::array())) {
        _errors.push_back(error);
    }
}

json Driver::Do(const std::string& command)
{
    json answer = Try(command);
    if (!answer.at("ok")) {
        throw std::runtime_error("\"" + command + "\" failed: " + answer.value("error", ""));
    }
    return answer;
}

void Driver::Tap(const std::string& path)
{
    Do("until " + path + " 10");
    Do("tap " + path);
}

std::vector<std::string> Driver::TakeErrors()
{
    State();
    return std::exchange(_errors, {});
}

void Driver::Quit()
{
    if (!_game) {
        return;
    }
    // The game may have quit by itself, and then there is no state to ask for.
    _game->Write("state\n");
    _game->CloseInput();
    if (const std::optional<std::string> line = _game->ReadLine(Patience)) {
        NoteErrors(json::parse(*line));
    }
    EXPECT_EQ(_game->Wait(Patience), 0) << LogText();
    _game.reset();
}

void Driver::Kill()
{
    _game.reset();
}

void Driver::Restart(std::optional<std::vector<std::string>> arguments)
{
    Quit();
    _arguments = arguments.value_or(_arguments);
    Start();
}

json Driver::ReadData(const std::string& name) const
{
    return ReadJsonDocument(DataFolder() / name);
}

std::vector<json> Driver::Journal() const
{
    return ReadJsonLines(_journal);
}

std::string Driver::LogText() const
{
    return Platform::Files::ReadText(_folder / "log").value_or("");
}

}  // namespace Velmora
