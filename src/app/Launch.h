// The start that the game and its driver share: command line, settings, data folder, and errors in one line.
#pragma once

#include "engine/input/Screen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace Velmora {

struct LaunchOptions {
    glm::ivec2 ScreenSize = Screen::DefaultSize;
    std::string Link;
    std::optional<std::uint64_t> Seed;
    std::string FirstScene = "SplashScene";
};

struct Program {
    std::string Name;
    std::string Description;
    /// Adds options of the program's own.
    std::function<void(CLI::App&, LaunchOptions&)> AddOptions;
    /// Runs with `Settings`, `Folders` and `SingleInstance` in place.
    std::function<void(const LaunchOptions&)> Run;
};

/// Returns the exit status. When another game has the data folder, hands it the link and does not run the program.
int Launch(const Program& program, int argc, char** argv);

}  // namespace Velmora
