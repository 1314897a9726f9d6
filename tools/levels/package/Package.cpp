/*
 * Turns a package in memory into the bytes of a ZIP file and back, and translates between level
 * numbers, names and list places. Each level becomes an entry of its own, and a catalogue entry
 * holds the ids of the classic and boss levels in list order, next to the two boss settings.
 * Reading starts from the catalogue and fetches just the entries it names.
 */
#include "levels/package/Package.h"

#include "engine/assets/ZipArchive.h"
#include "game/levels/LevelFormat.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace Velmora::Levels {
namespace {

template <class T>
ZipArchive::Entry EntryOf(std::string_view name, const T& record)
{
    const std::string document = LevelFormat::Write(record);
    return {std::string(name), Bytes(document.begin(), document.end())};
}

template <class T>
T ReadEntry(const ZipArchive& archive, std::string_view name)
{
    try {
        const Bytes document = archive.Read(std::string(name));
        // `value()` throws when there is no parsed record, and the handler below turns that, like
        // a failure of the archive, into an error that names the entry.
        return LevelFormat::Read<T>(AsText(document)).value();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("the entry {} cannot be read: {}", name, error.what()));
    }
}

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

Place Package::PlaceOf(int number) const
{
    if (number < BossBegin) {
        return {false, number};
    }
    // Each period opens with a boss, and BossInterval classic levels follow. With BossBegin 5 and
    // BossInterval 3, numbers 5 and 9 are bosses 0 and 1, 6 is classic 5 and 10 is classic 8. A
    // negative interval counts as 0, which keeps the divisor at 1 or more.
    const int period = std::max(BossInterval, 0) + 1;
    const int bosses = (number - BossBegin) / period;
    const bool isBoss = (number - BossBegin) % period == 0;
    return {isBoss, isBoss ? bosses : number - bosses - 1};
}

std::string LevelName(bool isBoss, int index)
{
    return fmt::format("{}-{}", isBoss ? "boss" : "classic", index + 1);
}

Bytes PackPackage(const Package& package)
{
    std::vector<ZipArchive::Entry> entries;
    const auto add = [&](const std::vector<Puzzle>& levels) {
        std::vector<int> ids;
        for (const Puzzle& level : levels) {
            ids.push_back(static_cast<int>(entries.size()) + 1);
            entries.push_back(EntryOf(LevelFormat::LevelEntry(ids.back()), level));
        }
        return ids;
    };
    // Braced initialisers run from left to right, so the classics take the first ids and the
    // bosses go on from there: two classics and one boss get 1, 2 and 3.
    const PuzzlePkg catalogue{add(package.Classics), add(package.Bosses), package.BossBegin, package.BossInterval};
    entries.push_back(EntryOf(LevelFormat::CatalogueEntry, catalogue));
    // Uncompressed, so that the compressor's version cannot show in the bytes.
    return ZipArchive::Pack(entries, ZipArchive::Compression::None);
}

void WritePackage(const Package& package, const std::filesystem::path& file)
{
    if (const std::error_code error = Platform::Files::Write(std::filesystem::absolute(file), PackPackage(package))) {
        throw std::system_error(error, file.string());
    }
}

Package ReadPackage(const std::filesystem::path& file)
{
    const ZipArchive archive(file);
    const auto read = [&](const std::vector<int>& ids) {
        std::vector<Puzzle> levels;
        for (const int id : ids) {
            levels.push_back(ReadEntry<Puzzle>(archive, LevelFormat::LevelEntry(id)));
        }
        return levels;
    };
    const auto catalogue = ReadEntry<PuzzlePkg>(archive, LevelFormat::CatalogueEntry);
    return {catalogue.bossBeginIndex, catalogue.bossInterval, read(catalogue.classicIds), read(catalogue.bossIds)};
}

}  // namespace Velmora::Levels
