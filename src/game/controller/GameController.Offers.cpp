// The dialogs that may open a new level, one after another.
#include "game/controller/GameController.h"

#include "core/player/UserDataManager.h"
#include "core/services/IRemoteConfig.h"
#include "core/services/RemoteConfigKeys.h"
#include "core/startup/Managers.h"

namespace Velmora {

Routine GameController::ShowNotifyDialogIfNeed()
{
    co_return;
}

bool GameController::IsShowSTC() const
{
    const int interval = Managers::Firebase().GetIntRemoteConfig(RemoteConfigKeys::SMASH_THE_CAR_INTERVAL);
    return interval >= 0 && Managers::UserData().LastSTCInterval() >= interval;
}

}  // namespace Velmora
