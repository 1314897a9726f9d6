// One document of a level package, read as a level and as the package's index, the way the store reads its entries.
#include "fuzz/FuzzTarget.h"
#include "game/levels/LevelFormat.h"
#include "game/levels/Soundness.h"

namespace Velmora::Fuzz {
namespace {

template <class T>
void ReadAsEntry(std::string_view bytes)
{
    std::optional<T> record;
    try {
        record = LevelFormat::Read<T>(bytes);
    } catch (const LevelFormat::ReadError&) {
        return;
    }
    if (!record) {
        return;
    }
    // What was read is written and read back alike: nothing of it depends on how the bytes put it.
    const std::string written = LevelFormat::Write(*record);
    const std::optional<T> reread = LevelFormat::Read<T>(written);
    Require(reread == record, "a record reads back differently");
    Require(written.size() <= bytes.size() * 8 + 64, "{} bytes became a record of {}", bytes.size(), written.size());

    if constexpr (std::same_as<T, Puzzle>) {
        if (!Soundness::FindFault(*record)) {
            // A sound level becomes a bounded number of scene objects.
            const auto pieces = record->Wall.Pieces().size();
            Require(pieces <= 8 * (Soundness::MaxSide + 2), "a sound level has {} pieces of wall", pieces);
            for (const CarData& car : record->Cars) {
                Require(record->Cells().Contains(car.Footprint()), "a sound level has a car outside the lot");
            }
        }
    } else {
        Soundness::FindFault(*record);
    }
}

}  // namespace

VELMORA_FUZZ_TARGET(Levels)(std::string_view bytes)
{
    ReadAsEntry<Puzzle>(bytes);
    ReadAsEntry<PuzzlePkg>(bytes);
}

}  // namespace Velmora::Fuzz
