#include "core/ui/controls/CustomSizeFitter.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(CustomSizeFitter);

void CustomSizeFitter::Describe(TypeBuilder<CustomSizeFitter>& type)
{
    type.Base<SizeFitter>()
        .Field("MaxWidth", &CustomSizeFitter::MaxWidth)
        .Field("MaxHeight", &CustomSizeFitter::MaxHeight);
}

float CustomSizeFitter::PreferredSize(LayoutAxis axis) const
{
    const float limit = axis == LayoutAxis::Horizontal ? MaxWidth : MaxHeight;
    const float preferred = SizeFitter::PreferredSize(axis);
    return limit == 0 ? preferred : std::min(preferred, limit);
}

}  // namespace Velmora
