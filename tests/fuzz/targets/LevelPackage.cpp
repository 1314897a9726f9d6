// A downloaded level package, opened and played from the way the store does it once the download has succeeded. An
// input that begins "PK" is the package's file. Any other holds its entries, so that the fuzzer reaches past the file's
// checksums: the index and then the levels 1, 2 and on, each after its length in two bytes, the low one first.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ZipArchive.h"
#include "engine/base/Random.h"
#include "fuzz/FuzzTarget.h"
#include "game/levels/LevelFormat.h"
#include "game/levels/PuzzlePackage.h"
#include "game/levels/Soundness.h"

#include <limits>

namespace Velmora::Fuzz {
namespace {

Bytes PackageOf(std::string_view bytes)
{
    if (bytes.starts_with("PK")) {
        return {bytes.begin(), bytes.end()};
    }
    std::vector<ZipArchive::Entry> entries;
    while (bytes.size() >= 2) {
        const std::size_t length = std::min<std::size_t>(
            static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8, bytes.size() - 2);
        const std::string_view contents = bytes.substr(2, length);
        const std::string name = entries.empty() ? std::string(LevelFormat::CatalogueEntry)
                                                 : LevelFormat::LevelEntry(static_cast<int>(entries.size()));
        entries.push_back({name, Bytes(contents.begin(), contents.end())});
        bytes.remove_prefix(2 + length);
    }
    return entries.empty() ? Bytes() : ZipArchive::Pack(entries, ZipArchive::Compression::None);
}

}  // namespace

VELMORA_FUZZ_TARGET(LevelPackage)(std::string_view bytes)
{
    const Random chance(1);
    const std::optional<PuzzlePackage> package =
        PuzzlePackage::Open(AssetBundle::LoadFromMemory("puzzles", PackageOf(bytes)), 47);
    if (!package) {
        return;
    }
    const PuzzlePkg& catalogue = package->Catalogue();
    Require(!Soundness::FindFault(catalogue), "an unsound catalogue was opened");

    // The first levels, each boss's neighbours, and numbers far past the end.
    std::vector<int> numbers{0, 1, 2, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (std::int64_t boss = 0; boss < 3; ++boss) {
        const std::int64_t number = catalogue.bossBeginIndex + boss * (catalogue.bossInterval + std::int64_t{1});
        for (std::int64_t near = number - 1; near <= number + 1; ++near) {
            if (std::in_range<int>(near)) {
                numbers.push_back(static_cast<int>(near));
            }
        }
    }
    for (const int number : numbers) {
        const PuzzleIndex index = package->GetPuzzleIndex(number);
        Require(index.GlobalIndex == std::max(number, 0) && index.Index >= 0 && index.Index <= index.GlobalIndex,
                "level {} is {}", number, index.ToString());
        if (const std::optional<Puzzle> puzzle = package->LoadPuzzle(number)) {
            Require(!Soundness::FindFault(*puzzle), "level {} is unsound", number);
            Require(puzzle->Index == index, "level {} is given as {}", number, puzzle->Index.ToString());
        }
    }
}

}  // namespace Velmora::Fuzz
