/*
 * Two buttons decide the outcome: one closes the dialog and the game goes on, the other asks the
 * engine to quit.
 */
#include "core/settings/QuitPanel.h"

#include "engine/input/Lifecycle.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(QuitPanel);

void QuitPanel::OnCreate()
{
    OnClick("SafeArea/Bg/ContinueBtn", &QuitPanel::ClickContinueBtn);
    OnClick("SafeArea/Bg/QuitBtn", &QuitPanel::ClickQuitBtn);
}

void QuitPanel::ClickContinueBtn()
{
    Close();
}

void QuitPanel::ClickQuitBtn()
{
    Lifecycle::Get().Quit();
}

}  // namespace Velmora
