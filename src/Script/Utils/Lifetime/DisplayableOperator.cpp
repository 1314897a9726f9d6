/*
 * On creation, lets the subclass set its flags and then applies them in a fixed order: the
 * renderer, the node, the component itself, and last the closing hook. One set flag in a group is
 * enough to trigger that group's action. The flags are also registered by name for the type
 * description.
 */
#include "Script/Utils/Lifetime/DisplayableOperator.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Drawable.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(DisplayableOperator);
VELMORA_COMPONENT(RunTimeDisable);
VELMORA_COMPONENT(RunTimeInActive);

void DisplayableOperator::Describe(TypeBuilder<DisplayableOperator>& type)
{
    type.Field("TryNotRenderIfPlaying", &DisplayableOperator::TryNotRenderIfPlaying)
        .Field("TryNotRenderIfNotInEditor", &DisplayableOperator::TryNotRenderIfNotInEditor)
        .Field("InActiveIfPlaying", &DisplayableOperator::InActiveIfPlaying)
        .Field("InActiveIfNotInEditor", &DisplayableOperator::InActiveIfNotInEditor)
        .Field("InActiveIfNotInSandBox", &DisplayableOperator::InActiveIfNotInSandBox)
        .Field("DisableIfPlaying", &DisplayableOperator::DisableIfPlaying);
}

void DisplayableOperator::TrySetRendererEnable(bool isEnabled)
{
    // A node without a `Drawable` is left as it is.
    if (auto* renderer = GetNode().Get<Drawable>()) {
        renderer->SetEnabled(isEnabled);
    }
}

void DisplayableOperator::SetAllFalse()
{
    TryNotRenderIfPlaying = TryNotRenderIfNotInEditor = false;
    InActiveIfPlaying = InActiveIfNotInEditor = InActiveIfNotInSandBox = false;
    DisableIfPlaying = false;
}

void DisplayableOperator::OnCreate()
{
    // Has to come first, since the flags that the subclasses set here are read just below.
    InnerAwakeStart();
    if (TryNotRenderIfPlaying || TryNotRenderIfNotInEditor) {
        TrySetRendererEnable(false);
    }
    if (InActiveIfPlaying || InActiveIfNotInEditor || InActiveIfNotInSandBox) {
        GetNode().SetActive(false);
    }
    if (DisableIfPlaying) {
        SetEnabled(false);
    }
    InnerAwake();
}

void RunTimeDisable::InnerAwakeStart()
{
    // `InActiveIfNotInSandBox` starts out true, so without this the whole node would be switched
    // off and not just this component.
    SetAllFalse();
    DisableIfPlaying = true;
}

void RunTimeInActive::InnerAwakeStart()
{
    // Leaves the other flags alone, so a renderer flag or `DisableIfPlaying` that is set still
    // applies.
    InActiveIfNotInSandBox = InActiveIfPlaying = true;
}

}  // namespace Velmora::Script::Utils
