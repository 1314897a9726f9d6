/*
 * Sets its node's length on each constrained axis from what the node's components ask for, leaving
 * an unconstrained axis untouched.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(SizeFitter);

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type)
{
    type.Field("Width", &SizeFitter::Width).Field("Height", &SizeFitter::Height);
}

void SizeFitter::Arrange(LayoutAxis axis)
{
    const FitMode mode = axis == LayoutAxis::Horizontal ? Width : Height;
    if (mode != FitMode::Unconstrained) {
        // The minimum is measured directly, so overriding PreferredSize has no effect on that
        // mode.
        const float length = mode == FitMode::MinSize ? Layout::Measure(GetNode(), axis).Min : PreferredSize(axis);
        Layout::SetLength(GetRect(), axis, length);
    }
}

float SizeFitter::PreferredSize(LayoutAxis axis) const
{
    return Layout::Measure(GetNode(), axis).Preferred;
}

}  // namespace Velmora
