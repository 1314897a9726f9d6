/*
 * Logs when it is shown and when it is accepted, and stores the acceptance. Accepting is the only
 * action it wires up, and it stores the flag before it goes.
 */
#include "core/consent/PrivacyPanel.h"

#include "core/player/UserDataManager.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(PrivacyPanel);

void PrivacyPanel::OnCreate()
{
    Managers::Analytics().LogEvent("Privacy_dialog_show");
    OnClick("SafeArea/Bg/AcceptBtn", &PrivacyPanel::OnAcceptClicked);
}

void PrivacyPanel::OnAcceptClicked()
{
    Managers::Analytics().LogEvent("Privacy_accept_click");
    Managers::UserData().SetIsAcceptPrivacy(true);
    GetNode().Destroy();
}

}  // namespace Velmora
