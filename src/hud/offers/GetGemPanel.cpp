/*
 * Shows a panel whose one button here closes it.
 */
#include "hud/offers/GetGemPanel.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(GetGemPanel);

void GetGemPanel::OnCreate()
{
    OnClick("SafeArea/Bg/CancelBtn", &Dialog::Close);
}

}  // namespace Velmora
