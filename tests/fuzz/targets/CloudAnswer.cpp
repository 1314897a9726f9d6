// The server's copy of a signed-in player's progress, which the game merges with its own at start, and after a zero
// byte its answer to the upload of what the merge gave.
#include "Script/Utils/Global/JsonUtils.h"
#include "core/player/UserDataKeys.h"
#include "core/player/UserDataManager.h"
#include "core/sync/SyncSchema.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(CloudAnswer)(std::string_view bytes)
{
    FuzzGame game;
    constexpr std::string_view DeviceEntries =
        R"("lv_gems":{"lv":7,"gems":2},"unsent":{"9":{"gems":1}},"claim_ids":[9])";
    Require(!Platform::Files::Write(game.Data() / "sync_data",
                                    fmt::format(R"({{"lv":7,"coins":120,"gems":4,"cars":[1,3],{}}})", DeviceEntries)),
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
        if (request.Method == "POST" && request.Url.ends_with("accountData/v2") && !request.Body.empty()) {
            const std::optional<Json> body = JsonUtils::Parse(request.Body);
            Require(body.has_value(), "the upload is no JSON: {}", request.Body);
            for (const auto& [key, value] : body->items()) {
                Require(!SyncSchema::IsDeviceOnly(key) && SyncSchema::IsValid(key, value), "the upload carries \"{}\"",
                        key);
            }
        }
    }

    // The save holds no value that the game could not have written, and what the device keeps for itself.
    const std::optional<Json> saved =
        JsonUtils::Parse(Platform::Files::ReadText(game.Data() / "sync_data").value_or(""));
    Require(saved.has_value(), "the merge was not saved");
    for (const auto& [key, value] : saved->items()) {
        Require(SyncSchema::IsValid(key, value), "the save holds \"{}\": {}", key, value.dump());
    }
    Require(saved->value("lv_gems", Json()) == Json::parse(R"({"lv":7,"gems":2})"), "the device lost its level's gems");
    // A claim is forgotten only with the copy, or an upload that the server took, holding its id; and never its id.
    const Json ids = saved->value("claim_ids", Json::array());
    Require(std::ranges::find(ids, Json(9)) != ids.end(), "the save lost the claim's id: {}", ids.dump());

    // What was merged is what the next start finds.
    game.SetServer({});
    game.Start();
    Require(Managers::UserData().CurrentPuzzleIndex() == level && Managers::UserData().Coins() == coins,
            "the merge was not saved");
}

}  // namespace Velmora::Fuzz
