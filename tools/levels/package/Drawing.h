// A level as text, for making one by hand and for looking at one. North is up.
//
//     +##--+        a car is a block of one letter, with its front in capitals
//     |AA*.|        * is an obstacle, . an empty cell
//     #aa..|        # on the frame is a wall
//     #aa..|
//     +----+
//     grandma 3,0 3,2
#pragma once

#include "game/levels/Puzzle.h"

#include <filesystem>

namespace Velmora::Levels {

/// The level must be sound.
std::string Draw(const Puzzle& puzzle);

/// Cars are numbered in reading order; lines that begin with ';' are remarks. Both throw `std::runtime_error`.
Puzzle ParseDrawing(std::string_view text);
Puzzle ReadDrawing(const std::filesystem::path& file);

}  // namespace Velmora::Levels
