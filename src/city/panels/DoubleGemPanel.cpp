/*
 * Offers a building's gems plain or multiplied for a video, and both choices end in Pay. SetValue
 * must come before a choice, because the amount is worked out from the stored value. Pay hides the
 * panel and starts the gem flight; Finish then refreshes the city, tells the listeners and closes.
 */
#include "city/panels/DoubleGemPanel.h"

#include "city/controller/BuildController.h"
#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "hud/Amounts.h"
#include "hud/counters/GemHud.h"

namespace Velmora {

VELMORA_COMPONENT(DoubleGemPanel);

void DoubleGemPanel::OnCreate()
{
    _rvBtn = OnClick("SafeArea/Bg/RvBtn", &DoubleGemPanel::OnDoubleClicked);
    _claimBtn = OnClick("SafeArea/Bg/ClaimBtn", &DoubleGemPanel::OnClaimClicked);
}

void DoubleGemPanel::SetValue(int value)
{
    _value = value;
    // A value of 10 is offered as 20 on this button and as 10 on the other.
    _rvBtn->GetNode().Require<Label>("Text").SetText(GainText(VideoMultiple * value));
    _claimBtn->GetNode().Require<Label>("Count").SetText(GainText(value));
}

void DoubleGemPanel::OnClaimClicked()
{
    if (CanChoose() && Settle()) {
        SetInteractable({_rvBtn, _claimBtn}, false);
        Pay(_value);
    }
}

void DoubleGemPanel::OnDoubleClicked()
{
    RequestVideo(AdUnit::DoubleBuilding, {_rvBtn, _claimBtn}, [this] { Pay(VideoMultiple * _value); });
}

void DoubleGemPanel::Pay(int gems)
{
    // Unseen, it still takes every touch until the flight is over.
    CanvasGroup& group = GetNode().Require<CanvasGroup>();
    // A fade still running on the group would otherwise compete with the one to 0.
    Tweens::Kill(group);
    Tweens::Fade(group, 0, Panel::PANEL_LOAD_DURATION).Play();
    Managers::UserData().ForgetPrize(PRIZE);
    GemHud::Pay(gems, GemEarnWay::FullBuilding, Guard(&DoubleGemPanel::Finish));
}

void DoubleGemPanel::Finish()
{
    if (BuildController* city = BuildController::Current()) {
        city->RefreshBuildings(true);
    }
    // Emitted before Close, so listeners are told while the panel is still open.
    OnClaimedEvent.Emit();
    Close();
}

}  // namespace Velmora
