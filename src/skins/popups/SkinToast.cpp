/*
 * Shows a bubble that needs no one to close it: it fades in, plays its node's default clip, stays
 * up for a while, fades out and destroys its own node.
 */
#include "skins/popups/SkinToast.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace Velmora {

VELMORA_COMPONENT(SkinToast);

void SkinToast::OnCreate()
{
    _fadeGroup = GetNode().GetOrAdd<CanvasGroup>();
    _fadeGroup->SetAlpha(0);
}

void SkinToast::OnStart()
{
    Tweens::Fade(*_fadeGroup, 1, FadeTime).Play();
    ClipPlayer& animation = GetNode().Require<ClipPlayer>();
    animation.Play(animation.DefaultName());
    StartRoutine(DelayDisappearsInterval());
}

Routine SkinToast::DelayDisappearsInterval()
{
    // The wait starts together with the fade-in, so 0.2 + 3 seconds leaves three seconds at full
    // alpha.
    co_await Seconds(FadeTime + KeepTime);
    co_await Tweens::Fade(*_fadeGroup, 0, FadeTime).Play();
    GetNode().Destroy();
}

}  // namespace Velmora
