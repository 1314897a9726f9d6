// Gives a node below a canvas a canvas of its own, which sorts its tree apart from the rest.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/ui/Canvas.h"

namespace Velmora::Script::Utils {

/// With no canvas above the node, it does nothing.
class SetSingleCanvas final : public Component {
public:
    static void Describe(TypeBuilder<SetSingleCanvas>& type);

    Canvas* CanvasIns() const;
    bool IsSingleCanvas() const { return _isSingleCanvas; }
    void SetIsSingleCanvas(bool isSingleCanvas);

private:
    void OnStart() override { Refresh(); }
    void Refresh();

    bool _isSingleCanvas = false;
    Ref<Canvas> _parentCanvas;
    /// Otherwise it sorts as the parent canvas does.
    bool _isSetSeparateSorting = false;
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
};

}  // namespace Velmora::Script::Utils
