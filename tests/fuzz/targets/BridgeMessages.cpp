// The messages of the phone's side to the call bridge: a method's name, a line break, and its text. They carry the
// in-house ads' events and the answers of the sign-in providers.
#include "core/account/AccountManager.h"
#include "core/bridge/CallBridge.h"
#include "core/player/UserDataManager.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(BridgeMessages)(std::string_view bytes)
{
    const std::size_t lineBreak = std::min(bytes.find('\n'), bytes.size());
    const std::string_view method = bytes.substr(0, lineBreak);
    const std::string text(bytes.substr(std::min(lineBreak + 1, bytes.size())));

    FuzzGame& game = FuzzGame::InPlay();
    const int coins = Managers::UserData().Coins();
    game.SendFromAndroid(CallBridge::ObjectName, method, text);
    game.RunFrames(10);
    Require(Managers::UserData().Coins() == coins, "a message paid");
    // The server is offline, so no provider's answer can have signed the player in.
    Require(!Managers::Account().IsSignedIn(), "a message signed the player in");
}

}  // namespace Velmora::Fuzz
