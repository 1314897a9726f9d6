/*
 * Ties a uniquely named folder to an object's lifetime, and reports failed creation or writes as
 * exceptions.
 */
#include "support/TempFolder.h"

#include "platform/base/Descriptor.h"
#include "platform/storage/Files.h"

#include <cstdlib>

namespace Velmora {

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-test-XXXXXX";
    // Replaces the six X's in place, so only afterwards does the string hold the folder's path.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(Platform::LastSystemError(), pattern);
    }
    _path = pattern;
}

TempFolder::~TempFolder()
{
    // Without it remove_all could throw, which in a destructor ends the process.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view contents) const
{
    const std::filesystem::path path = _path / name;
    if (const std::error_code error = Platform::Files::Write(path, contents)) {
        throw std::system_error(error, path);
    }
    return path;
}

}  // namespace Velmora
