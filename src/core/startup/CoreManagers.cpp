/*
 * Puts the core's own managers into the registry and hands two of them the settings they need. It
 * has to run before `Managers::Start`, and once only, since each `Add` makes another entry in the
 * start sequence.
 */
#include "core/startup/CoreManagers.h"

#include "core/account/AccountManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/links/DeeplinkManager.h"
#include "core/links/PushManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/network/NetworkManager.h"
#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "core/sync/SyncUserDataKeys.h"
#include "core/update/UpdateManager.h"
#include "platform/storage/Settings.h"

namespace Velmora {

void AddCoreManagers(Managers& managers)
{
    managers.Add<LocalizationManager>();
    // `Add` only creates the manager; `Startup` comes later, so the address is in place by then.
    managers.Add<NetworkManager>().BASE_URL = Platform::Settings::Get().ApiUrl;
    managers.Add<AccountManager>();
    managers.Add<UpdateManager>();
    managers.Add<SyncDataManager>().PrimaryKey = SyncUserDataKeys::LEVEL;
    managers.Add<UserDataManager>();
    managers.Add<VibrationManager>();
    managers.Add<DeeplinkManager>();
    managers.Add<PushManager>();
    managers.Add<AudioManager>();
}

}  // namespace Velmora
