// Overrides the room that its node asks of a row, a column or a size fitter.
#pragma once

#include "engine/ui/layout/Layout.h"

#include <optional>

namespace Velmora {

class LayoutElement final : public Component {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    LayoutSize Override(LayoutSize size, LayoutAxis axis) const;

    /// Rows and columns leave the node where it is.
    bool Ignore = false;
    std::optional<float> MinWidth;
    std::optional<float> MinHeight;
    std::optional<float> PreferredWidth;
    std::optional<float> PreferredHeight;
    std::optional<float> FlexibleWidth;
    std::optional<float> FlexibleHeight;
};

}  // namespace Velmora
