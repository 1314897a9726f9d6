/*
 * Turns a running level number into a puzzle read from a bundle. Open reads and checks the
 * catalogue first, so an instance is built only around one that passed Soundness::FindFault, and
 * GetPuzzleIndex relies on that for its division. LoadPuzzle places the number, asks the catalogue
 * for an id, reads that entry and stamps it with its place and data version.
 */
#include "game/levels/PuzzlePackage.h"

#include "engine/assets/AssetBundle.h"
#include "game/levels/LevelFormat.h"
#include "game/levels/Soundness.h"
#include "platform/base/Log.h"

namespace Velmora {
namespace {

// An absent entry, a ReadError and a record with a fault all end in `fault`, so one warning covers
// them and the caller sees just an empty result.
template <class T>
std::optional<T> LoadAsset(const AssetBundle& bundle, std::string_view entry)
{
    std::optional<std::string> fault;
    try {
        const std::optional<Bytes> bytes = bundle.ReadBytes(entry);
        std::optional<T> record = bytes ? LevelFormat::Read<T>(AsText(*bytes)) : std::nullopt;
        fault = record ? Soundness::FindFault(*record) : "it is missing";
        if (!fault) {
            return record;
        }
    } catch (const LevelFormat::ReadError& error) {
        fault = error.what();
    }
    Log::Warning("The entry {} of the level package {} cannot be used: {}", entry, bundle.Name(), *fault);
    return std::nullopt;
}

}  // namespace

PuzzlePackage::PuzzlePackage(std::shared_ptr<AssetBundle> bundle, PuzzlePkg catalogue, std::uint32_t dataVersion)
    : _bundle(std::move(bundle)), _catalogue(std::move(catalogue)), _dataVersion(dataVersion)
{
}

std::optional<PuzzlePackage> PuzzlePackage::Open(std::shared_ptr<AssetBundle> bundle, std::uint32_t dataVersion)
{
    std::optional<PuzzlePkg> catalogue =
        bundle ? LoadAsset<PuzzlePkg>(*bundle, LevelFormat::CatalogueEntry) : std::nullopt;
    if (!catalogue) {
        return std::nullopt;
    }
    return PuzzlePackage(std::move(bundle), std::move(*catalogue), dataVersion);
}

PuzzleIndex PuzzlePackage::GetPuzzleIndex(int globalIndex) const
{
    const int number = std::max(globalIndex, 0);
    if (number < _catalogue.bossBeginIndex) {
        return {.IsBoss = false, .Index = number, .GlobalIndex = number};
    }
    // A boss and the classic levels up to the next one form a period. With the first boss at 5 and
    // an interval of 3, bosses fall on 5, 9 and 13. The sum is made in 64 bits so that the largest
    // interval cannot overflow.
    const std::int64_t period = _catalogue.bossInterval + std::int64_t{1};
    const int sinceFirstBoss = number - _catalogue.bossBeginIndex;
    const int lastBoss = static_cast<int>(sinceFirstBoss / period);
    const bool isBoss = sinceFirstBoss % period == 0;
    // In that example level 10 has lastBoss 1, so two bosses lie before it and its classic index
    // is 10 - 1 - 1 = 8.
    return {.IsBoss = isBoss, .Index = isBoss ? lastBoss : number - lastBoss - 1, .GlobalIndex = number};
}

std::optional<Puzzle> PuzzlePackage::LoadPuzzle(int globalIndex) const
{
    const PuzzleIndex index = GetPuzzleIndex(globalIndex);
    const std::optional<int> id =
        index.IsBoss ? _catalogue.GetBossId(index.Index) : _catalogue.GetClassicId(index.Index);
    if (!id) {
        Log::Warning("The level package {} lists nothing for level {}", _bundle->Name(), globalIndex);
        return std::nullopt;
    }
    std::optional<Puzzle> puzzle = LoadAsset<Puzzle>(*_bundle, LevelFormat::LevelEntry(*id));
    if (puzzle) {
        puzzle->Index = index;
        puzzle->DataVersion = _dataVersion;
    }
    return puzzle;
}

}  // namespace Velmora
