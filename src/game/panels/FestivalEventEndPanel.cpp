/*
 * Names the festival that has ended and waits for one button, which fades the panel out, brings up
 * the skin reminder and destroys the panel.
 */
#include "game/panels/FestivalEventEndPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/controller/GameController.h"

namespace Velmora {

VELMORA_COMPONENT(FestivalEventEndPanel);

void FestivalEventEndPanel::OnCreate()
{
    OnClick("SafeArea/ClaimBtn", &FestivalEventEndPanel::OnOkClicked);
}

void FestivalEventEndPanel::Init(const FestivalEventData::Event& endEvent)
{
    // An event named `X` is looked up as `X-endTitle`, so each festival needs a text under that
    // key.
    Part<Label>("SafeArea/Title/Content").SetKey(endEvent.Name + "-endTitle");
}

void FestivalEventEndPanel::OnOkClicked()
{
    auto& group = GetNode().GetOrAdd<CanvasGroup>();
    // Switched off before the fade, so a second tap cannot start another one.
    group.SetInteractable(false);
    Tweens::Fade(group, 0, Panel::PANEL_LOAD_DURATION)
        .OnComplete([this] {
            GameController::Current()->ShowSkinRemindToast(true);
            GetNode().Destroy();
        })
        .Play();
}

}  // namespace Velmora
