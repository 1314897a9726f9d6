/*
 * Works out the game's folders from the environment and the program's own location; only the
 * constructor touches the disk to change it, by creating the data folder.
 */
#include "platform/storage/Folders.h"

#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace Velmora::Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view GameFolder = "velmora";

// An unset or empty variable falls back on HOME just as a relative one does; without HOME the
// result depends on the working directory.
fs::path UserFolder(const char* variable, std::string_view belowHome)
{
    // The desktop's convention has relative values ignored.
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) {
        return folder;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome;
}

}  // namespace

Folders::Folders(const fs::path& data, fs::path content) : _data(fs::absolute(data)), _content(std::move(content))
{
    std::error_code error;
    // True only when the folder is new, so one that already exists keeps its permissions. A
    // failure of either step reaches the throw below.
    if (fs::create_directories(_data, error)) {
        fs::permissions(_data, fs::perms::owner_all, error);
    }
    if (error) {
        throw std::runtime_error(fmt::format("{}: cannot create the data folder: {}", data.native(), error.message()));
    }
}

fs::path Folders::DefaultData()
{
    return UserFolder("XDG_DATA_HOME", ".local/share") / GameFolder;
}

fs::path Folders::DefaultSettingsFile()
{
    return UserFolder("XDG_CONFIG_HOME", ".config") / GameFolder / "settings.json";
}

fs::path Folders::Program()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path Folders::FindContent()
{
    // A program in /usr/bin gives /usr/share/velmora/content.
    const fs::path installed = Program().parent_path() / "share" / GameFolder / "content";
    const fs::path built = Program() / "content";
    // Where neither is found, the path beside the program is returned all the same, so a result
    // does not prove that content exists.
    return Files::Exists(built) || !Files::Exists(installed) ? built : installed;
}

}  // namespace Velmora::Platform
