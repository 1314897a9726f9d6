/*
 * Keeps a counter's label in step with the player's balance. While the counter is enabled it
 * listens to two signals, one for changes of the balance and one for updated sync data, and both
 * lead to UpdateValue, which reads the whole balance afresh. A gain takes the longer way through
 * the popup, so the label follows at the end of that animation. Shakes and fades each keep a
 * handle, so that a new one can stop the one before.
 */
#include "hud/counters/MoneyHud.h"

#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "core/ui/controls/ButtonExtensions.h"
#include "core/ui/panels/Panel.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "hud/Amounts.h"
#include "hud/counters/ClaimWorthAnimator.h"

namespace Velmora {
namespace {

constexpr float FadeTime = 0.4f;
constexpr float ShakeStroke = 0.016f;
constexpr int ShakeCount = 16;
constexpr float IncrementsRise = 10;

}  // namespace

void MoneyHud::OnCreate()
{
    _claimAnimator = GetNode().Require<ClaimWorthAnimator>();
    _claimAnimator->ShakeHud.Connect(this, &MoneyHud::Shake);
    _bg = GetNode().Require("Bg");
    _button = ButtonExtensions::Bind(GetNode(), "Bg", this, &MoneyHud::OpenOffer);
    _icon = _bg->Require("Img");
    _incrementsBg = _bg->Require("IncrementsBg");
    // The popup stays in the scene all the time and is only seen while PlayIncrementsAnim raises
    // its alpha.
    _incrementsBg->Require<CanvasGroup>().SetAlpha(0);
    _posY = _bg->GetRect().AnchoredPosition().y;
    _incrementsY = _incrementsBg->GetRect().AnchoredPosition().y;
}

void MoneyHud::OnEnable()
{
    if (auto* player = Managers::Find<UserDataManager>()) {
        _balanceListener = BalanceChanged(*player).Connect([this](int amount) { OnBalanceChanged(amount); });
        _mergeListener = Managers::SyncData().OnDataUpdated.Connect([this] { UpdateValue(); });
        // Changes made while the counter was disabled were not heard, so the label has to catch up
        // here.
        UpdateValue();
    }
}

void MoneyHud::OnDisable()
{
    _balanceListener.Disconnect();
    _mergeListener.Disconnect();
}

void MoneyHud::OnBalanceChanged(int amount)
{
    // The amount is the change, not the new balance: 100 plays the popup first, while -30 or 0
    // goes to the label at once.
    if (amount > 0) {
        PlayIncrementsAnim(amount);
    } else {
        UpdateValue();
    }
}

void MoneyHud::PlayIncrementsAnim(int count)
{
    Node& popup = *_incrementsBg;
    auto& group = popup.Require<CanvasGroup>();
    popup.Require<Label>("Incremental").SetText(GainText(count));
    // Takes 1.75 s in all: 0.9 of waiting, 0.1 to appear, 0.3 at rest, 0.3 to fade while it rises,
    // 0.05 to drop back unseen and 0.1 more before the label changes.
    Sequence(this)
        .Pause(0.9f)
        .Append(Tweens::Fade(group, 1, 0.1f))
        .Pause(0.3f)
        .Append(Tweens::Fade(group, 0, 0.3f))
        .Join(Tweens::MoveAnchoredY(popup, _incrementsY + IncrementsRise, 0.2f))
        .Append(Tweens::MoveAnchoredY(popup, _incrementsY, 0.05f))
        .Pause(0.1f)
        .OnComplete([this] { UpdateValue(); })
        .Play();
}

void MoneyHud::UpdateValue()
{
    _bg->Require<Label>("Count").SetText(std::to_string(Balance(Managers::UserData())));
    Utils::ForceUpdateLayout(*_bg);
}

void MoneyHud::OpenOffer()
{
    Panel::Open(OfferPath());
}

void MoneyHud::Shake()
{
    // Both strokes aim at fixed heights, so a shake that is cut off halfway leaves no offset once
    // the next one has run.
    _shakeSeq.Kill();
    // One loop is 10 down and back in 0.032 s, and 16 of them last about half a second.
    _shakeSeq = Sequence(this)
                    .Append(Tweens::MoveAnchoredY(*_bg, _posY - ShakeValue, ShakeStroke).Eased(Ease::Linear))
                    .Append(Tweens::MoveAnchoredY(*_bg, _posY, ShakeStroke).Eased(Ease::Linear))
                    .Loops(ShakeCount)
                    .Play();
}

void MoneyHud::SetTop()
{
    GetNode().SetAsLastSibling();
}

void MoneyHud::FadeIn(bool isInteractable)
{
    _button->SetInteractable(isInteractable);
    FadeTo(1);
}

void MoneyHud::FadeOut()
{
    // Goes off before the fade starts, so that a tap on the vanishing counter opens nothing.
    _button->SetInteractable(false);
    FadeTo(0);
}

void MoneyHud::FadeTo(float alpha)
{
    // Two fades at once would both write the same alpha.
    _fade.Kill();
    _fade = Tweens::Fade(_bg->Require<CanvasGroup>(), alpha, FadeTime).Play();
}

void MoneyHud::DisableButton()
{
    _button->SetInteractable(false);
    _icon->Require("AddImg").SetActive(false);
}

}  // namespace Velmora
