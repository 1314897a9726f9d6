/*
 * Shows health with two images: the front one jumps to each new value, while a routine lets the
 * one behind sink towards it. Both follow UpdateHealth, which stores the target that the routine
 * reads.
 */
#include "minigame/hud/HealthBar.h"

#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Velmora {

VELMORA_COMPONENT(HealthBar);

void HealthBar::Describe(TypeBuilder<HealthBar>& type)
{
    type.Field("VirtualHealthReduceSpeed", &HealthBar::VirtualHealthReduceSpeed);
}

void HealthBar::OnCreate()
{
    _healthImage = GetNode().Require<Image>("Border/Health");
    _virtualHealthImage = GetNode().Require<Image>("Border/VirtualHealth");
    _canvasGroup = GetNode().Require<CanvasGroup>();
    _restPosition = GetRect().AnchoredPosition();
}

void HealthBar::UpdateHealth(float percent)
{
    _targetPercent = percent;
    UpdateBar(std::clamp(percent, 0.0f, 1.0f));
    // A drain that is under way reads the new target by itself, so quick hits share one routine
    // instead of each starting another.
    if (!_drain.IsRunning()) {
        _drain = StartRoutine(UpdateVirtualHealth());
    }
}

void HealthBar::UpdateBar(float percent)
{
    constexpr float Low = 0.2f;

    _healthImage->SetFillAmount(percent);
    // The colour is set only when it has to change, with a fifth of the bar as the limit.
    if (_isHealthRed ? percent >= Low : percent <= Low) {
        _isHealthRed = !_isHealthRed;
        _healthImage->SetColor(_isHealthRed ? HEALTH_COLOR_RED : HEALTH_COLOR_GREEN);
    }
}

Routine HealthBar::UpdateVirtualHealth()
{
    float shown = _virtualHealthImage->FillAmount();
    co_await Seconds(0.1f);
    // At 0.15 bars a second, a drop from 1 to 0.7 takes about 2 seconds after the short wait. If
    // the health rose instead, the loop is skipped and the image jumps up.
    while (shown > _targetPercent) {
        shown -= VirtualHealthReduceSpeed * Time::Delta();
        _virtualHealthImage->SetFillAmount(shown);
        co_await NextFrame();
    }
    // Takes back what the last step overshot.
    _virtualHealthImage->SetFillAmount(_targetPercent);
}

void HealthBar::FadeIn(float duration)
{
    Tweens::Fade(*_canvasGroup, 1, duration).Play();
}

void HealthBar::FadeOut(float duration)
{
    Tweens::Fade(*_canvasGroup, 0, duration).Play();
}

void HealthBar::Shake(float duration)
{
    constexpr float Strength = 15;
    constexpr float SwingsPerSecond = 170;

    Tweens::Kill(GetNode());
    GetRect().SetAnchoredPosition(_restPosition);  // A shake that was cut short has left it aside.
    Tweens::Shake(GetNode(), Strength, SwingsPerSecond, duration).Play();
}

}  // namespace Velmora
