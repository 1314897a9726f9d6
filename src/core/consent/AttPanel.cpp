/*
 * Shows a text with the product's name filled in and has a single way on, the continue button.
 */
#include "core/consent/AttPanel.h"

#include "core/localization/LocalizationManager.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Velmora {

VELMORA_COMPONENT(AttPanel);

void AttPanel::OnStart()
{
    Label& content = Part<ScrollView>("SafeArea/Bg/Scroll View").Content().Require<Label>("Content");
    content.SetKey("ATT-content", {Managers::Localization().GetProductName()});
    OnClick("SafeArea/Bg/ContinueBtn", &AttPanel::OnContinueClicked);
}

void AttPanel::OnContinueClicked()
{
    // Emitted before the node is destroyed, so that listeners run while the panel and its signal
    // still exist.
    OnContinueClickEvent.Emit();
    GetNode().Destroy();
}

}  // namespace Velmora
