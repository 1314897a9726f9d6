/*
 * A page with a single wired control, the button that closes it.
 */
#include "core/settings/EggShellPanel.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(EggShellPanel);

void EggShellPanel::OnCreate()
{
    OnClick("SafeArea/Bg/BackBtn", &Dialog::Close);
}

}  // namespace Velmora
