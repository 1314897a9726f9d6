/*
 * Shows the stored choice as a toggle and passes it to Answer on save; the back button closes the
 * page and leaves the choice as it was.
 */
#include "core/consent/PersonalizePanel.h"

#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/ScrollView.h"

namespace Velmora {

VELMORA_COMPONENT(PersonalizePanel);

void PersonalizePanel::OnCreate()
{
    OnClick("SafeArea/BackBtn", &Dialog::Close);
    OnClick("SafeArea/SaveBtn", &PersonalizePanel::OnSaveBtnClicked);
    _toggle = Part<ScrollView>("SafeArea/Scroll View").Content().Require<Toggle>("Toggle");
    // Only a stored refusal turns the toggle off.
    _toggle->SetOn(Managers::UserData().GdprStatus() != GDPRStatus::Rejected);
}

}  // namespace Velmora
