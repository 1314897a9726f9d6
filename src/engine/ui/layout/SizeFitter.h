// Sizes its node to what the node's text, picture, row or column asks for.
#pragma once

#include "engine/ui/layout/Layout.h"

namespace Velmora {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
VELMORA_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

class SizeFitter : public LayoutController {
public:
    static void Describe(TypeBuilder<SizeFitter>& type);

    void Arrange(LayoutAxis axis) final;
    bool SizesItself() const final { return true; }

    FitMode Width = FitMode::Unconstrained;
    FitMode Height = FitMode::Unconstrained;

protected:
    /// The size taken in the mode `PreferredSize`.
    virtual float PreferredSize(LayoutAxis axis) const;
};

}  // namespace Velmora
