// The messages of the ad plug-in, which reach the game through the bridge to the phone's side.
#include "ads/sdk/QuibSdkCallbacks.h"
#include "core/player/UserDataManager.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(AdCallbacks)(std::string_view bytes)
{
    FuzzGame& game = FuzzGame::InPlay();
    const int coins = Managers::UserData().Coins();
    const int gems = Managers::UserData().Gems();
    game.SendFromAndroid(QuibSdk::QuibSdkCallbacks::ObjectName, QuibSdk::QuibSdkCallbacks::MethodName,
                         std::string(bytes));
    game.RunFrames(10);
    // No video has been asked for, so none pays.
    Require(Managers::UserData().Coins() == coins && Managers::UserData().Gems() == gems, "a message paid");
}

}  // namespace Velmora::Fuzz
