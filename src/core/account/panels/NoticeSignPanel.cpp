/*
 * Offers the sign-in panel or a later reminder, and logs the showing and both choices as analytics
 * events. The showing is logged from OnStart, the choices from their click handlers.
 */
#include "core/account/panels/NoticeSignPanel.h"

#include "core/account/panels/SignInPanel.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(NoticeSignPanel);

void NoticeSignPanel::OnCreate()
{
    OnClick("SafeArea/Bg/SaveBtn", &NoticeSignPanel::OnSaveClicked);
    OnClick("SafeArea/Bg/LaterBtn", &NoticeSignPanel::OnLaterClicked);
}

void NoticeSignPanel::OnStart()
{
    Managers::Analytics().LogEvent("NoticeSign_show");
}

void NoticeSignPanel::OnSaveClicked()
{
    Managers::Analytics().LogEvent("NoticeSign_save_click");
    // Unlike the Later button, this does not call Close on the reminder.
    OpenBeside(SignInPanel::PATH);
}

void NoticeSignPanel::OnLaterClicked()
{
    Managers::Analytics().LogEvent("NoticeSign_later_click");
    Close();
}

}  // namespace Velmora
