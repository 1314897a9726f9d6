// Where the player's data and the game's compiled content are.
#pragma once

#include "platform/base/Service.h"

#include <filesystem>

namespace Velmora::Platform {

class Folders : public Service<Folders> {
public:
    /// Creates the data folder, for its owner alone, when it is missing. Throws when that fails.
    explicit Folders(const std::filesystem::path& data, std::filesystem::path content = FindContent());

    const std::filesystem::path& Data() const { return _data; }
    const std::filesystem::path& Content() const { return _content; }

    /// "velmora" in the user's data home.
    static std::filesystem::path DefaultData();
    /// "velmora/settings.json" in the user's configuration home.
    static std::filesystem::path DefaultSettingsFile();
    /// The folder of the running program.
    static std::filesystem::path Program();
    /// Beside the program in a build folder, or among the shared files of an installation.
    static std::filesystem::path FindContent();

private:
    std::filesystem::path _data;
    std::filesystem::path _content;
};

}  // namespace Velmora::Platform
