/*
 * Restarts the game when the player confirms the message, and offers no button that merely closes
 * the panel.
 */
#include "core/account/panels/SignSuccessPanel.h"

#include "core/scenes/Utils.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(SignSuccessPanel);

void SignSuccessPanel::OnCreate()
{
    OnClick("SafeArea/Bg/OkBtn", &Utils::RestartGame);
}

}  // namespace Velmora
