/*
 * Carries out the player's answer in one place, so the derived dialogs differ only in how they get
 * it.
 */
#include "core/consent/AdConsentDialog.h"

#include "core/player/UserDataManager.h"
#include "core/services/IAdRules.h"
#include "core/startup/Managers.h"

namespace Velmora {

void AdConsentDialog::Answer(bool consent)
{
    Managers::Ads().SetHasUserConsent(consent);
    Managers::UserData().SetGdprStatus(consent ? GDPRStatus::Accepted : GDPRStatus::Rejected);
    GetNode().Destroy();
}

}  // namespace Velmora
