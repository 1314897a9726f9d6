// A link that anyone may have written, opened with the game.
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(Links)(std::string_view bytes)
{
    FuzzGame& game = FuzzGame::InPlay();
    game.OpenLink(std::string(bytes));
    game.RunFrames(10);
    Require(game.BonusLookUps() <= 1, "one link looked up {} codes", game.BonusLookUps());
}

}  // namespace Velmora::Fuzz
