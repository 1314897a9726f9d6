// Fits its node to its content, up to a limit.
#pragma once

#include "engine/ui/layout/SizeFitter.h"

namespace Velmora {

class CustomSizeFitter final : public SizeFitter {
public:
    static void Describe(TypeBuilder<CustomSizeFitter>& type);

    /// 0 for no limit.
    float MaxWidth = 0;
    float MaxHeight = 0;

private:
    float PreferredSize(LayoutAxis axis) const override;
};

}  // namespace Velmora
