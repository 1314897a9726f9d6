/*
 * Shows a payment as icons that spring from one node and fly to another. `Play` starts a routine
 * that launches an icon a frame, then stages the landing by the clock: sound, bursts, `ShakeHud`,
 * callback. Each icon runs its own sequence and destroys itself at the end, and the routine does
 * not wait for it.
 */
#include "hud/counters/ClaimWorthAnimator.h"

#include "core/audio/AudioManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/Sound.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"

namespace Velmora {
namespace {

constexpr int ScatterX = 100;
constexpr int ScatterY = 60;
constexpr float IconLifetime = 1;
constexpr int LandingBursts = 6;

}  // namespace

VELMORA_COMPONENT(ClaimWorthAnimator);

void ClaimWorthAnimator::Describe(TypeBuilder<ClaimWorthAnimator>& type)
{
    type.Field("ShowWorthAudio", &ClaimWorthAnimator::_showWorthAudio)
        .Field("ClaimWorthAudio", &ClaimWorthAnimator::_claimWorthAudio)
        .Field("EndTemplate", &ClaimWorthAnimator::_endTemplateTf)
        .Field("WorthPreParent", &ClaimWorthAnimator::_worthPreParent)
        .Field("WorthPreCache", &ClaimWorthAnimator::_worthPreCache);
}

void ClaimWorthAnimator::Play(int count, std::function<void()> callback)
{
    if (count < 0) {
        return;
    }
    if (GetNode().IsActiveInScene()) {
        // A count of 0 launches no icons but still gives the sounds, the bursts, the signal and
        // the callback.
        StartRoutine(PlayClaimInternal(count, std::move(callback)));
    } else if (callback) {
        callback();
    }
}

Routine ClaimWorthAnimator::PlayClaimInternal(int count, std::function<void()> callback)
{
    Managers::Audio().PlayOneShot(_showWorthAudio);
    // Icons move in the local space of `_worthPreParent`, so the end point is converted into it,
    // once for the whole flight.
    const Vec3 target = Utils::ConvertLocPosToLocPos(*_endTemplateTf, *_worthPreParent);
    for (int i = 0; i < count; ++i) {
        LaunchIcon(target);
        co_await NextFrame();
    }
    co_await Seconds(0.1f);
    Managers::Audio().PlayOneShot(_claimWorthAudio);
    co_await Seconds(0.5f);

    for (int i = 0; i < LandingBursts; ++i) {
        Utils::InstantiateFromCommonAb("collect_bonus", _endTemplateTf.Get());
    }
    ShakeHud.Emit();
    co_await Seconds(0.1f);
    if (callback) {
        callback();
    }
}

void ClaimWorthAnimator::LaunchIcon(Vec3 target)
{
    Node& icon = _worthPreCache->Clone(_worthPreParent.Get());
    icon.SetActive(true);
    icon.SetLocalScale(0);
    const int x = Random::Range(-ScatterX, ScatterX);
    const int y = Random::Range(-ScatterY, ScatterY);
    // The three pops take 0.37 s, with the scatter running over the first 0.3. The flight then
    // lands at 0.77 and the shrinking ends at 0.87, both before the icon is destroyed at 1 s.
    Sequence(&icon)
        .Append(Tweens::Scale(icon, 1.2f, 0.17f))
        .Append(Tweens::Scale(icon, 0.9f, 0.1f))
        .Append(Tweens::Scale(icon, 1, 0.1f))
        .Insert(0, Tweens::MoveLocal(icon, Vec3(x, y, 0), 0.3f))
        .Append(Tweens::MoveLocal(icon, target, 0.4f).Eased(Ease::InQuad))
        .Join(Tweens::Scale(icon, 0.5f, 0.5f))
        .CallAt(IconLifetime, [&icon] { icon.Destroy(); })
        .Play();
}

}  // namespace Velmora
