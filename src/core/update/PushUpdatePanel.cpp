#include "core/update/PushUpdatePanel.h"

#include "core/update/UpdateManager.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(PushUpdatePanel);

void PushUpdatePanel::OnCreate()
{
    OnClick("SafeArea/Bg/UpdateBtn", &UpdateManager::OpenMarket);
    OnClick("SafeArea/Bg/CloseBtn", &Dialog::Close);
}

}  // namespace Velmora
