/*
 * Animates a round hole in a full-screen cover, scaling it between nothing and a size that clears
 * the screen's corners. Both animations go through PrepareHole first, which stops the running
 * motion and sets the starting scale. The resulting tween is kept in _motion, so that the next
 * animation can stop it, and is also returned for callers to await. The two transition entry
 * points differ in whether an opened panel destroys itself.
 */
#include "core/scenes/LoadScenePanel.h"

#include "core/audio/AudioManager.h"
#include "core/startup/Managers.h"
#include "core/ui/panels/Panel.h"
#include "engine/anim/Tweens.h"
#include "engine/input/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"

#include <stdexcept>

namespace Velmora {

using Toolkit::ETransitionType;

VELMORA_COMPONENT(LoadScenePanel);

void LoadScenePanel::OnStart()
{
    GetNode().Require<Panel>().SetOrder(SortOrder);
}

float LoadScenePanel::GetMaxScale()
{
    // Half the screen's diagonal over the hole's radius: 1080 by 1920 gives about 1101 / 51, or
    // 21.6.
    return glm::length(Vec2(Screen::Width() / 2, Screen::Height() / 2)) / HoleRadius;
}

Node& LoadScenePanel::PrepareHole(float scale)
{
    // Otherwise an unfinished tween would go on writing the same hole's scale.
    _motion.Kill();

    // The scale is reckoned in screen pixels, which are not the canvas's units on every screen. The extra pixel makes
    // up for halving an odd size, and for the soft edge.
    const Canvas* canvas = Canvas::RootOf(GetNode());
    Node& hole = GetNode().Require("Unmask");
    // The size is a diameter: 2 * 52 = 104 pixels, or 52 canvas units at a scale factor of 2.
    hole.GetRect().SetSize(Vec2(2 * (HoleRadius + 1)) / (canvas ? canvas->ScaleFactor() : 1));
    hole.SetLocalScale(scale);
    return hole;
}

TweenHandle LoadScenePanel::PlayShrinkMaskAnim()
{
    Node& hole = PrepareHole(GetMaxScale());
    Node& car = GetNode().Require("LoadCarSpine/SafeArea/Bg");
    // The car grows only after the hole has closed, so it must start hidden.
    car.SetLocalScale(0);
    Managers::Audio().PlayOneShot(AudioEffects::BoardClose);
    _motion = Sequence(this)
                  .Append(Tweens::Scale(hole, 0.0f, TRANSITION_DURATION).Eased(Ease::InCubic))
                  .Append(Tweens::Scale(car, 1.0f, LOGO_TRANSITION_DURATION))
                  .Play();
    return _motion;
}

TweenHandle LoadScenePanel::PlayEnlargeMaskAnim(bool destroyAfterComplete)
{
    Node& hole = PrepareHole(0);
    Managers::Audio().PlayOneShot(AudioEffects::BoardOpen);
    Sequence opening(this);
    opening.Append(Tweens::Scale(hole, GetMaxScale(), TRANSITION_DURATION).Eased(Ease::InCubic));
    if (destroyAfterComplete) {
        opening.OnComplete([this] { GetNode().Destroy(); });
    }
    _motion = opening.Play();
    return _motion;
}

TweenHandle LoadScenePanel::Play(ETransitionType type, bool destroyWhenOpen)
{
    switch (type) {
    case ETransitionType::In:
        return PlayEnlargeMaskAnim(destroyWhenOpen);
    // A closed cover stays, so destroyWhenOpen has no effect here.
    case ETransitionType::Out:
        return PlayShrinkMaskAnim();
    }
    throw std::out_of_range("type");
}

void LoadScenePanel::DoTransition(ETransitionType type)
{
    Play(type, true);
}

Routine LoadScenePanel::AsyncDoTransition(ETransitionType type)
{
    const TweenHandle motion = Play(type, false);
    co_await motion;
}

}  // namespace Velmora
