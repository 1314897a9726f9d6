// The server's answer to the look-up of a bonus code that a link has brought.
#include "core/player/UserDataManager.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(BonusAnswer)(std::string_view bytes)
{
    FuzzGame& game = FuzzGame::InPlay();
    game.SetServer([&](const Platform::HttpRequest& request) -> std::optional<Platform::HttpResponse> {
        if (request.Method == "GET" && request.Url.find("bonus/consume/") != std::string::npos) {
            return Ok(bytes);
        }
        return Platform::HttpResponse{.Error = "offline"};
    });
    const int coins = Managers::UserData().Coins();
    game.OpenLink("corvex://push/b/SPRING24");
    game.RunFrames(10);

    // An answer at most offers the bonus: nothing is paid, nor the code spent, until the player claims it.
    Require(Managers::UserData().Coins() == coins, "the answer paid {} coins", Managers::UserData().Coins() - coins);
    for (const Platform::HttpRequest& request : game.Requests()) {
        Require(request.Method != "POST" || request.Url.find("bonus/consume/") == std::string::npos,
                "the code was spent unclaimed");
    }
}

}  // namespace Velmora::Fuzz
