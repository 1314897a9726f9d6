// The MessagePack documents of a level package: one catalogue, and one document for each level.
#pragma once

#include "game/levels/Puzzle.h"
#include "game/levels/PuzzlePkg.h"

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora::LevelFormat {

inline constexpr std::string_view CatalogueEntry = "index";

/// The name of a level's entry in its package.
std::string LevelEntry(int id);

/// Hundreds of times what a level takes, and room for a catalogue of 200,000 ids.
inline constexpr std::size_t MaxDocumentSize = 1 << 20;

/// A document is too large, cut short, or holds a value of the wrong type.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

/// What a document can hold.
template <class T>
concept Stored = OneOf<T, Puzzle, PuzzlePkg, CarData, WallData, WallSegment, GrandmaData, IVec2, CarType, Orientation,
                       std::vector<CarData>, std::vector<GrandmaData>, std::vector<IVec2>, std::vector<WallSegment>,
                       std::vector<int>>;

/// None for a document that holds nil. Inside one, an absent list is empty and an absent element is left out. Whatever
/// the bytes claim, memory stays in proportion to their number. Throws `ReadError`.
template <Stored T>
std::optional<T> Read(std::string_view document);

template <Stored T>
std::string Write(const T& value);

}  // namespace Velmora::LevelFormat
