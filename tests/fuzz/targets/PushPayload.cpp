// The data of a notification that the player taps: its fields, each a name and a text, end with a zero byte.
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(PushPayload)(std::string_view bytes)
{
    Platform::MessageData data;
    std::vector<std::string> pieces;
    for (std::size_t begin = 0; begin < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', begin), bytes.size());
        pieces.emplace_back(bytes.substr(begin, end - begin));
        begin = end + 1;
    }
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        data[pieces[i]] = pieces[i + 1];
    }

    FuzzGame& game = FuzzGame::InPlay();
    game.TapNotification(std::move(data));
    game.RunFrames(10);
    Require(game.BonusLookUps() <= 1, "one notification looked up {} codes", game.BonusLookUps());
}

}  // namespace Velmora::Fuzz
