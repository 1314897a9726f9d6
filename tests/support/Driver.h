// Plays the whole game through velmora-drive, in a data folder of its own.
#pragma once

#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <memory>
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
    /// Beyond the data folder and the settings; "--now" is `UnixStart` unless it is named here.
    std::vector<std::string> Arguments;
    /// Otherwise they are put off past the last level, so that a test need not close them.
    bool HasInterstitials = false;
};

/// The test fails if the game logs an error that it does not take, or does not exit cleanly.
class Driver {
public:
    static constexpr std::int64_t UnixStart = 1'800'000'000;

    explicit Driver(GameStart start = {});
    ~Driver();

    /// Runs a command that must succeed. If it does not, this throws, which ends the test.
    nlohmann::json Do(const std::string& command);
    /// Runs a command that may fail.
    nlohmann::json Try(const std::string& command);

    nlohmann::json State() { return Do("state"); }
    /// Waits until a tap would reach the node, and taps it.
    void Tap(const std::string& path);
    bool IsVisible(const std::string& path) { return Try("find " + path).at("ok"); }
    /// What a visible label says.
    std::string TextOf(const std::string& path) { return Do("find " + path).at("text"); }

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    /// Exits as closing the window does.
    void Quit();
    /// Ends the game at once, with no chance to save.
    void Kill();
    /// Quits if need be, and starts again on the same data. Arguments, when given, replace the earlier ones.
    void Restart(std::optional<std::vector<std::string>> arguments = std::nullopt);

    std::filesystem::path DataFolder() const { return _folder / "data"; }
    /// A JSON file of the data folder; null when it is missing or malformed.
    nlohmann::json ReadData(const std::string& name) const;
    /// What the stand-ins have been asked to do, in order.
    std::vector<nlohmann::json> Journal() const;
    /// The standard error of the latest run.
    std::string LogText() const;

private:
    void Start();
    void NoteErrors(const nlohmann::json& answer);

    TempFolder _folder;
    std::vector<std::string> _arguments;
    std::filesystem::path _journal;
    std::unique_ptr<Platform::ChildProcess> _game;
    std::vector<std::string> _errors;
};

}  // namespace Velmora
