// An empty folder that goes away with the test.
#pragma once

#include <filesystem>
#include <string_view>

namespace Velmora {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

    /// Makes a file, and the folders above it. Returns its whole path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view contents) const;

private:
    std::filesystem::path _path;
};

}  // namespace Velmora
