/*
 * Holds a clip player and a list of nodes switched off from creation, and calls `Active` from
 * `OnStart`, at once or after a random delay.
 */
#include "Script/Utils/Animation/AnmActiveConfigSimple.h"

#include "Script/Utils/Extention/ExtentionHelper.Objects.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(AnmActiveConfigSimple);

void AnmActiveConfigSimple::Describe(TypeBuilder<AnmActiveConfigSimple>& type)
{
    type.Field("Animator", &AnmActiveConfigSimple::_animator)
        .Field("GosToConfig", &AnmActiveConfigSimple::_nodes)
        .Field("RandomEnableTime", &AnmActiveConfigSimple::_randomEnableTime);
}

void AnmActiveConfigSimple::OnCreate()
{
    if (!_animator) {
        _animator = GetNode().GetInChildren<ClipPlayer>();
    }
    // Done at creation rather than in `OnStart`, so that nothing shows while the delay runs.
    SetReleased(false);
}

void AnmActiveConfigSimple::OnStart()
{
    // No value means no delay. With a value of 0.5, `Active` is left to the tween and `OnStart`
    // returns first.
    if (const std::optional<float> delay = _randomEnableTime.GetRandomFloat()) {
        // A routine would end, and leave them hidden for good, if the node were switched off in the meantime.
        Tweens::After(this, *delay, [this] { Active(); });
    } else {
        Active();
    }
}

void AnmActiveConfigSimple::SetReleased(bool isReleased)
{
    if (_animator) {
        _animator->SetEnabled(isReleased);
    }
    for (const Ref<Node>& node : _nodes) {
        ExtentionHelper::TrySetActive(node, isReleased);
    }
}

}  // namespace Velmora::Script::Utils
