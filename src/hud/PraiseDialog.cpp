/*
 * Stages the praise on a win panel: its pieces are first hidden, then brought in by timed tweens
 * and routines. `PreparePraise` must come first, since it fills the references that the face, text
 * and button methods use without a check. `PreparePrize` likewise leaves a prize small and
 * transparent for `PopPrize` to bring up.
 */
#include "hud/PraiseDialog.h"

#include "core/audio/AudioManager.h"
#include "core/scenes/HudUtils.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "core/ui/UiUtils.h"
#include "core/ui/controls/GraphicExtensions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace Velmora {

void PraiseDialog::PreparePraise(Node& buttonParent)
{
    _smile = Part("SafeArea/SmileImg");
    _textParent = Part<CanvasGroup>("SafeArea/TextParent");
    _claimBtn = buttonParent.Require<Button>("ClaimBtn");
    _rewardBtn = buttonParent.Require<Button>("RewardBtn");

    // The face and the words are hidden by alpha alone, ready for their fades; the buttons are
    // switched off whole until `ShowButtons`.
    ImageExtensions::SetAlpha(_smile->Require<Image>(), 0);
    _textParent->SetAlpha(0);
    _claimBtn->GetNode().SetActive(false);
    _rewardBtn->GetNode().SetActive(false);
}

Node& PraiseDialog::PreparePrize(std::string_view path)
{
    constexpr float FirstScale = 0.6f;

    Node& prize = Part(path);
    prize.Require<CanvasGroup>().SetAlpha(0);
    prize.SetLocalScale(FirstScale);
    return prize;
}

void PraiseDialog::ShowCounters()
{
    HudUtils::SetHudTop();
    HudUtils::FadeIn(false);
    HudUtils::DisableHudButton();
}

void PraiseDialog::AddFireworks()
{
    _fireworksParticle = Utils::InstantiateFromCommonAb("done_fireworks_loop", &GetNode());
    if (_fireworksParticle) {
        _fireworksParticle->SetSiblingIndex(0);  // Behind the words.
    }
}

void PraiseDialog::RemoveFireworks()
{
    // There is nothing to remove if `AddFireworks` was not called or made no node.
    if (_fireworksParticle) {
        _fireworksParticle->Destroy();
    }
}

void PraiseDialog::InitEmojiAndWorld()
{
    Utils::GetRandomSucEmoji(GetNode(), [this](auto emoji) { _smile->Require<Image>().SetSprite(std::move(emoji)); });
    _textParent->GetNode().Require<Label>("GreatText").SetText(Utils::GetRandomPraiseWorld());
}

void PraiseDialog::PlaySmileImgAnim()
{
    constexpr float FirstHop = 150;
    constexpr float SecondHop = 100;
    // Both hops are measured from the height found here, so the face ends where it began. Starting
    // again in mid-hop would take the raised height for the resting one.
    const float rest = _smile->LocalPosition().y;
    Sequence(this)
        .Append(Tweens::MoveLocalY(*_smile, rest + FirstHop, 0.2f))
        .Join(Tweens::Fade(_smile->Require<Image>(), 1, FadeTime))
        .Append(Tweens::MoveLocalY(*_smile, rest, 0.1f))
        .Append(Tweens::MoveLocalY(*_smile, rest + SecondHop, 0.1f))
        .Append(Tweens::MoveLocalY(*_smile, rest, 0.1f))
        .Play();
}

void PraiseDialog::PlayLevelIndicatorAnim(float duration)
{
    Tweens::Fade(*_textParent, 1, duration).Play();
}

Routine PraiseDialog::PlayGrandPraise()
{
    InitEmojiAndWorld();
    Managers::Audio().PlayOneShot(AudioEffects::BossDone);
    co_await Seconds(0.2f);

    // The hops last 0.2 + 3 * 0.1 = 0.5 s, but the routine does not wait for them: it ends 0.3 s
    // after they start, so a prize may pop while the face still moves.
    PlaySmileImgAnim();
    co_await Seconds(0.1f);

    PlayLevelIndicatorAnim(FadeTime);
    co_await Seconds(FadeTime);
}

void PraiseDialog::PopPrize(Node& prize)
{
    constexpr float SwellTime = 0.3f;
    constexpr float LargestScale = 1.3f;

    prize.SetActive(true);
    // Swells to 1.3 in 0.3 s while fading in, then settles to 1 in the remaining 0.7 - 0.3 = 0.4
    // s, so the whole pop takes `PrizeTime`.
    Sequence(this)
        .Append(Tweens::Scale(prize, LargestScale, SwellTime))
        .Join(Tweens::Fade(prize.Require<CanvasGroup>(), 1, SwellTime))
        .Append(Tweens::Scale(prize, 1, PrizeTime - SwellTime))
        .Play();
}

void PraiseDialog::ShowButtons()
{
    for (const Ref<Button>& button : {_rewardBtn, _claimBtn}) {
        button->GetNode().SetActive(true);
        UiUtils::FadeIn(button->GetNode(), 0.3f);
    }
    Utils::PlayButtonLoopBreathAnim(*this, _rewardBtn->GetNode());
}

void PraiseDialog::HideButtons()
{
    ButtonExtensions::DoHide(*_rewardBtn);
    ButtonExtensions::DoHide(*_claimBtn);
}

}  // namespace Velmora
