#include "levels/package/Package.h"

#include "game/levels/LevelFormat.h"

#include <zip.h>

#include <deque>
#include <memory>

namespace Velmora::Levels {
namespace {

class Archive {
public:
    Archive(const std::filesystem::path& file, int flags) : _file(file), _zip(zip_open(file.c_str(), flags, nullptr), zip_discard)
    {
        Require(_zip != nullptr, "cannot be opened");
    }

    /// Stored as it is and dated 1980, so that neither the compressor's version nor the clock shows in the file.
    void Add(const std::string& name, std::string document)
    {
        constexpr zip_uint16_t FirstDosDate = (1 << 5) | 1;
        const std::string& bytes = _documents.emplace_back(std::move(document));
        zip_source_t* source = zip_source_buffer(_zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t entry = zip_file_add(_zip.get(), name.c_str(), source, 0);
        if (entry < 0) {
            zip_source_free(source);
        }
        Require(entry >= 0 && zip_set_file_compression(_zip.get(), entry, ZIP_CM_STORE, 0) == 0 &&
                    zip_file_set_dostime(_zip.get(), entry, 0, FirstDosDate, 0) == 0,
                "does not take the entry " + name);
    }

    void Save()
    {
        Require(zip_close(_zip.get()) == 0, "cannot be written");
        _zip.release();
    }

    template <class T>
    T Read(const std::string& name) const
    {
        zip_stat_t stat;
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(_zip.get(), name.c_str(), 0), zip_fclose);
        Require(entry && zip_stat(_zip.get(), name.c_str(), 0, &stat) == 0, "has no entry " + name);
        Require(stat.size <= LevelFormat::MaxDocumentSize, "has too large an entry " + name);
        std::string bytes(stat.size, '\0');
        Require(zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes), "has a damaged entry " + name);
        std::optional<T> record = LevelFormat::Read<T>(bytes);
        Require(record.has_value(), "has nothing in the entry " + name);
        return std::move(*record);
    }

private:
    void Require(bool isWell, std::string_view otherwise) const
    {
        if (!isWell) {
            throw std::runtime_error(fmt::format("{} {}", _file.string(), otherwise));
        }
    }

    std::filesystem::path _file;
    /// The archive reads them only when it is saved.
    std::deque<std::string> _documents;
    std::unique_ptr<zip_t, void (*)(zip_t*)> _zip;
};

}  // namespace

const Puzzle& Package::Level(std::string_view name) const
{
    for (const bool isBoss : {false, true}) {
        const std::vector<Puzzle>& levels = isBoss ? Bosses : Classics;
        for (int index = 0; index < std::ssize(levels); ++index) {
            if (LevelName(isBoss, index) == name) {
                return levels[index];
            }
        }
    }
    throw std::runtime_error(fmt::format("the package has no level {}", name));
}

std::string LevelName(bool isBoss, int index)
{
    return fmt::format("{}-{}", isBoss ? "boss" : "classic", index + 1);
}

void WritePackage(const Package& package, const std::filesystem::path& file)
{
    Archive archive(file, ZIP_CREATE | ZIP_TRUNCATE);
    int lastId = 0;
    const auto add = [&](const std::vector<Puzzle>& levels) {
        std::vector<int> ids;
        for (const Puzzle& level : levels) {
            ids.push_back(++lastId);
            archive.Add(LevelFormat::LevelEntry(lastId), LevelFormat::Write(level));
        }
        return ids;
    };
    const PuzzlePkg catalogue{add(package.Classics), add(package.Bosses), package.BossBegin, package.BossInterval};
    archive.Add(std::string(LevelFormat::CatalogueEntry), LevelFormat::Write(catalogue));
    archive.Save();
}

Package ReadPackage(const std::filesystem::path& file)
{
    const Archive archive(file, ZIP_RDONLY);
    const auto read = [&](const std::vector<int>& ids) {
        std::vector<Puzzle> levels;
        for (const int id : ids) {
            levels.push_back(archive.Read<Puzzle>(LevelFormat::LevelEntry(id)));
        }
        return levels;
    };
    const auto catalogue = archive.Read<PuzzlePkg>(std::string(LevelFormat::CatalogueEntry));
    return {catalogue.bossBeginIndex, catalogue.bossInterval, read(catalogue.classicIds), read(catalogue.bossIds)};
}

}  // namespace Velmora::Levels
