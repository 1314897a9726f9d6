// A ZIP file, read in place. Nothing is ever unpacked to the disk, so the names inside it can do no harm.
#pragma once

#include "platform/base/Bytes.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Velmora {

/// Whatever is damaged, or larger than anything the game would pack, throws `ContentError`.
class ZipArchive {
public:
    struct Entry {
        std::string Name;
        Bytes Contents;
    };

    enum class Compression { None, Deflate };

    static constexpr std::size_t MostEntries = 65'535;
    static constexpr std::size_t LargestEntry = 64 * 1024 * 1024;

    explicit ZipArchive(const std::filesystem::path& file);
    explicit ZipArchive(Bytes bytes);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    /// The same entries always give the same bytes.
    static Bytes Pack(std::span<const Entry> entries, Compression compression);

    /// In the archive's order.
    const std::vector<std::string>& Names() const { return _names; }
    Bytes Read(const std::string& name) const;

private:
    void ListNames();

    Bytes _memory;
    std::unique_ptr<zip, void (*)(zip*)> _zip;
    std::vector<std::string> _names;
};

}  // namespace Velmora
