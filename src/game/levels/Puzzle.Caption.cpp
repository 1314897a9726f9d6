// Apart from the rest, which the level tool compiles without the game's languages.
#include "game/levels/Puzzle.h"

#include "Script/Utils/Global/TextUtils.h"

namespace Velmora {

std::string Puzzle::GetDisplayName() const
{
    return TextUtils::GetLocalizedString(Index.IsBoss ? "PuzzleIndicator-Bonus" : "PuzzleIndicator-classic",
                                         {std::to_string(Index.Index + std::int64_t{1})});
}

}  // namespace Velmora
