#include "core/account/panels/SignOutPanel.h"

#include "core/account/AccountManager.h"
#include "core/account/panels/AccountChange.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(SignOutPanel);

void SignOutPanel::OnCreate()
{
    OnClick("SafeArea/Bg/LaterBtn", &SignOutPanel::OnLaterClicked);
    OnClick("SafeArea/Bg/SignOutBtn", &SignOutPanel::OnSignOutClicked);
}

void SignOutPanel::OnLaterClicked()
{
    Managers::Analytics().LogEvent("SignOut_later_click");
    Close();
}

void SignOutPanel::OnSignOutClicked()
{
    AccountChange::RestartGameAfter(
        [](AccountManager::ChangeCallback done) { Managers::Account().SignOut(std::move(done)); });
}

}  // namespace Velmora
