/*
 * Fades the alpha of a mesh renderer, a sprite renderer or a graphic to a set end value.
 * CreateTween picks what to fade, wraps it in a getter and a setter, and leaves a paused tween on
 * them; StartTween makes that tween if need be and runs it from the start. ResetToOrgValue writes
 * through the same setter, so it works only once CreateTween has found a renderer.
 */
#include "Script/Utils/Animation/TweenAnimationEx.h"

#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(TweenAnimationEx);

namespace {

template <class Alpha, class Tinted>
Alpha AlphaOf(Tinted* tinted)
{
    // Reads the colour anew for each write, so changes made to the other channels during the fade
    // are kept.
    return {tinted, [tinted] { return tinted->GetColor().A; },
            [tinted](float alpha) { tinted->SetColor(tinted->GetColor().WithAlpha(alpha)); }};
}

}  // namespace

void TweenAnimationEx::Describe(TypeBuilder<TweenAnimationEx>& type)
{
    type.Field("AnmType", &TweenAnimationEx::AnmType)
        .Field("TargetType", &TweenAnimationEx::TargetType)
        .Field("Target", &TweenAnimationEx::Target)
        .Field("EndValue", &TweenAnimationEx::EndValue)
        .Field("Duration", &TweenAnimationEx::Duration)
        .Event("CreateTween", &TweenAnimationEx::CreateTween)
        .Event("StartTween", &TweenAnimationEx::StartTween)
        .Event("ResetToOrgValue", &TweenAnimationEx::ResetToOrgValue);
}

void TweenAnimationEx::CreateTween()
{
    if (_tween.IsAlive()) {
        return;
    }
    if (AnmType != EAnimationType::Fade) {
        throw std::out_of_range("AnmType");
    }
    _alpha = FindTargetAlpha();
    if (_alpha.Owner) {
        // Only the first alpha seen is kept. If it was 1 and a later call makes a new tween at
        // 0.3, the original stays 1.
        _orgValue = _orgValue.value_or(_alpha.Get());
    } else {
        // The original value is not recorded on this branch, which is why a graphic has nothing to
        // be reset to.
        _alpha = AlphaOf<Alpha>(GetNode().Get<Graphic>());
    }
    if (_alpha.Owner) {
        _tween = Tweens::Value(*_alpha.Owner, _alpha.Get, _alpha.Set, EndValue, Duration).Reusable().Play();
        _tween.SetPaused(true);
    }
}

void TweenAnimationEx::StartTween()
{
    CreateTween();  // The executor may start before this component does.
    _tween.Restart();
    _tween.SetPaused(false);
}

void TweenAnimationEx::ResetToOrgValue()
{
    if (_orgValue && _alpha.Owner) {
        _alpha.Set(*_orgValue);
    }
}

TweenAnimationEx::Alpha TweenAnimationEx::FindTargetAlpha() const
{
    const Node& node = Target ? *Target : GetNode();
    if (TargetType == ETargetType::Renderer) {
        auto* renderer = node.Get<MeshRenderer>();
        // The renderer may be null here. The two functions are then never called, because callers
        // test Owner first.
        return {renderer, [renderer] { return renderer->OwnMaterial()->BaseColor.A; },
                [renderer](float alpha) { renderer->OwnMaterial()->BaseColor.A = alpha; }};
    }
    return TargetType == ETargetType::SpriteRenderer ? AlphaOf<Alpha>(node.Get<SpriteRenderer>()) : Alpha();
}

}  // namespace Velmora::Script::Utils
