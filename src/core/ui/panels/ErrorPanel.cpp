#include "core/ui/panels/ErrorPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace Velmora {

VELMORA_COMPONENT(ErrorPanel);

InstanceHandle ErrorPanel::Show(std::string message)
{
    return Panel::Open<ErrorPanel>(PATH, nullptr,
                                   [message = std::move(message)](ErrorPanel& panel) { panel.SetText(message); });
}

void ErrorPanel::SetText(std::string message)
{
    Part<Label>("SafeArea/Bg/Content").SetText(std::move(message));
}

}  // namespace Velmora
