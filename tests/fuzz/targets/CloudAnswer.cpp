// The server's copy of a signed-in player's progress, which the game merges with its own at start, and after a zero
// byte its answer to the upload of what the merge gave.
#include "Script/Utils/Global/JsonUtils.h"
#include "core/player/UserDataKeys.h"
#include "core/player/UserDataManager.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(CloudAnswer)(std::string_view bytes)
{
    FuzzGame game;
    Require(!Platform::Files::Write(game.Data() / "sync_data", R"({"lv":7,"coins":120,"gems":4,"cars":[1,3]})"),
            "cannot write the save");
    FuzzGame::Preferences().SetString(UserDataKeys::ACCOUNT_INFO, R"({"Id":1,"Token":"one","Type":2})");
    const std::size_t end = std::min(bytes.find('\0'), bytes.size());
    const std::string_view copy = bytes.substr(0, end);
    const std::string_view uploaded = end < bytes.size() ? bytes.substr(end + 1) : R"({"code":0})";
    game.SetServer([&](const Platform::HttpRequest& request) -> std::optional<Platform::HttpResponse> {
        if (request.Url.ends_with("accountData/v2")) {
            return Ok(request.Method == "GET" ? copy : uploaded);
        }
        return Platform::HttpResponse{.Error = "offline"};
    });
    game.Start();
    game.RunFrames(3);

    // The side on the further level wins, so the player never goes back.
    const int level = Managers::UserData().CurrentPuzzleIndex();
    const int coins = Managers::UserData().Coins();
    Require(level >= 7, "the merge went back to level {}", level);
    Require(level > 7 || coins >= 120, "the merge lost coins on the same level: {}", coins);
    for (const Platform::HttpRequest& request : game.Requests()) {
        if (request.Method == "POST" && !request.Body.empty()) {
            Require(Json::accept(request.Body), "the upload is no JSON: {}", request.Body);
        }
    }

    // What was merged is what the next start finds.
    game.SetServer({});
    game.Start();
    Require(Managers::UserData().CurrentPuzzleIndex() == level && Managers::UserData().Coins() == coins,
            "the merge was not saved");
}

}  // namespace Velmora::Fuzz
