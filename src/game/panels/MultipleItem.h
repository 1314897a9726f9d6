// One cell of the multiplier bar.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class MultipleItem final : public Component {
public:
    static void Describe(TypeBuilder<MultipleItem>& type);

    void LightUp();
    void LightDown();
    /// Whether an x of the bar lies well inside the cell. Near its edges the neighbour keeps the selection.
    bool IsContainOnHorizontal(float x) const;

    int MultipleCount = 1;

private:
    static constexpr float Margin = 10;
    static constexpr float LitTextSize = 42;
    static constexpr float DimTextSize = 34;

    void SetLit(bool isLit);
};

}  // namespace Velmora
