// The whole game in a velmora-drive process, with its data, settings and log in a folder of its own.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

namespace Platform {
class ChildProcess;
}

/// What the game finds when it starts. A null document leaves its file out.
struct GameStart {
    nlohmann::json Preferences;
    nlohmann::json SyncData;
    nlohmann::json Settings = nlohmann::json::object();
    /// Other files of the data folder, by name, as they stand.
    std::map<std::string, std::string> Files;
    /// Beyond the data folder and the settings; "--now" is `UnixStart` unless it is named here.
    std::vector<std::string> Arguments;
    /// Variables of the game's environment, each "NAME=VALUE".
    std::vector<std::string> Environment;
    /// Otherwise they are put off past the last level, so that nobody need close them.
    bool HasInterstitials = false;
};

class RemoteGame {
public:
    static constexpr std::int64_t UnixStart = 1'800'000'000;

    /// The folder should be empty or missing.
    RemoteGame(std::filesystem::path folder, GameStart start);
    /// Kills the game if it still runs.
    ~RemoteGame();

    /// Runs a command that must succeed. If it does not, this throws.
    nlohmann::json Do(const std::string& command);
    /// Runs a command that may fail.
    nlohmann::json Try(const std::string& command);

    nlohmann::json State() { return Do("state"); }
    /// Waits until a tap would reach the node, and taps it.
    void Tap(const std::string& path);
    /// Puts a finger down on a screen point `[x, y]`, and lifts it.
    void TapAt(const nlohmann::json& point);
    bool IsVisible(const std::string& path) { return Try("find " + path).at("ok"); }
    /// What a visible label says.
    std::string TextOf(const std::string& path) { return Do("find " + path).at("text"); }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// The most memory that the running game has held so far.
    double PeakMegabytes() const;

    /// Exits as closing the window does. Throws when the game does not end cleanly.
    void Quit();
    /// Ends the game at once, with no chance to save.
    void Kill();
    /// Quits if need be, and starts again on the same data. Arguments and variables, when given, replace the earlier
    /// ones.
    void Restart(std::optional<std::vector<std::string>> arguments = std::nullopt,
                 std::optional<std::vector<std::string>> environment = std::nullopt);

    std::filesystem::path DataFolder() const { return _folder / "data"; }
    /// The standard error of the latest run.
    std::string LogText() const;

private:
    void WriteDocument(const std::string& name, const nlohmann::json& document) const;
    void Start();
    void NoteErrors(const nlohmann::json& answer);

    std::filesystem::path _folder;
    std::vector<std::string> _arguments;
    std::vector<std::string> _environment;
    std::unique_ptr<Platform::ChildProcess> _game;
    std::vector<std::string> _errors;
};

}  // namespace Velmora
