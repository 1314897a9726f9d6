/*
 * Runs the staged opening for the dialogs that derive from it. PrepareShow hides the parts and
 * keeps the reward and its button; PlayShow then times the pieces one after another. RevealReward
 * works on the kept pair, so it needs PrepareShow to have run.
 */
#include "city/panels/CelebrationDialog.h"

#include "core/scenes/Utils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace Velmora {

namespace {

constexpr int FireworksOrder = 4;
constexpr float HeadlineTime = 1.4f;

}  // namespace

void CelebrationDialog::PrepareShow(Node& reward, Button& button)
{
    _reward = reward;
    _button = button;
    button.SetInteractable(false);
    // The group added here is the one that RevealReward later requires.
    reward.GetOrAdd<CanvasGroup>().SetAlpha(0);
    Part("SafeArea/Content").GetOrAdd<CanvasGroup>().SetAlpha(0);
}

Routine CelebrationDialog::PlayShow()
{
    Part<ClipPlayer>("SafeArea/Flags").Play("Flags");
    co_await Seconds(0.1f);
    Part<ClipPlayer>("SafeArea/Assistant").SetSpeed(1);
    co_await Seconds(0.2f);
    for (const Ref<Node>& fireworks : Utils::CreateDoneParticle(&GetNode())) {
        BringToFront(*fireworks);
    }
    Part<ClipPlayer>("SafeArea/Content").Play("Content");
    // Counted from the clip's start, so the whole show takes about 0.1 + 0.2 + 1.4 = 1.7 seconds.
    co_await Seconds(HeadlineTime);
}

Routine CelebrationDialog::RevealReward()
{
    Tweens::Fade(_reward->Require<CanvasGroup>(), 1, FadeTime).Play();
    co_await Seconds(FadeTime);
    _button->SetInteractable(true);
    Utils::PlayButtonLoopBreathAnim(*this, _button->GetNode());
}

void CelebrationDialog::BringToFront(Node& fireworks)
{
    fireworks.Require<ParticleSystem>().SetSortingOrder(FireworksOrder);
}

}  // namespace Velmora
