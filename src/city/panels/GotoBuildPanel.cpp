/*
 * Plays the shared show when it starts and enters the city when its button is clicked.
 */
#include "city/panels/GotoBuildPanel.h"

#include "city/BuildManager.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(GotoBuildPanel);

void GotoBuildPanel::OnCreate()
{
    Button& go = OnClick("SafeArea/GoBtn", &GotoBuildPanel::OnGoBtnClcked);
    // The button itself is the reward, so it both fades in and wakes.
    PrepareShow(go.GetNode(), go);
}

Routine GotoBuildPanel::PlayAnim()
{
    co_await Seconds(ShowDelay);
    co_await PlayShow();
    co_await RevealReward();
}

void GotoBuildPanel::OnGoBtnClcked()
{
    Managers::Build().EnterCity();
}

}  // namespace Velmora
