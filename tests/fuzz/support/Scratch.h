// An empty data folder for one input, with the services that the game's files need.
#pragma once

#include "platform/storage/Folders.h"
#include "platform/tasks/Workers.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string_view>

namespace Velmora::Fuzz {

class Scratch {
public:
    const std::filesystem::path& Path() const { return _folder.Path(); }
    /// Returns the file's whole path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const
    {
        return _folder.Write(name, bytes);
    }

private:
    TempFolder _folder;
    Platform::Folders _folders{_folder.Path()};
    Platform::Workers _workers;
};

}  // namespace Velmora::Fuzz
