// How the cars of a level look beside one another once a car skin has painted them.
#pragma once

#include "game/levels/Puzzle.h"

#include <array>
#include <span>

namespace Velmora::Levels {

/// The numbers of colours that the car skins' palettes hold. A skin deals its colours to a level's cars in turn, in
/// the order of the level's file, so under a palette of n colours two cars look alike when their places in the file
/// lie a multiple of n apart. The skins' `Palette` test fails when the catalogue holds another.
inline constexpr std::array PaletteSizes{4, 5, 6, 8};

/// Two cars, by their places in the level's file, the first lower, that share a stretch of border: nose to tail, side
/// by side, or a nose against a flank. Cars that meet only at a corner do not touch.
struct Contact {
    int First = 0;
    int Second = 0;

    auto operator<=>(const Contact&) const = default;
};

/// Every pair that touches, in order.
std::vector<Contact> ContactsOf(const Puzzle& puzzle);

bool LookAlike(const Contact& contact, int paletteSize);

/// How many of the contacts look alike under a palette of that size.
int AlikeCount(std::span<const Contact> contacts, int paletteSize);

/// The most alike contacts under any of the palettes.
int WorstAlikeCount(std::span<const Contact> contacts);

}  // namespace Velmora::Levels
