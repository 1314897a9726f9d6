/*
 * Adds or removes a canvas on the node until its presence matches a flag. The start hook and each
 * change of the flag lead to `Refresh`, which acts only when the two differ.
 */
#include "Script/Utils/Ui/SetSingleCanvas.h"

#include "Script/Utils/Extention/TransformExtention.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(SetSingleCanvas);

void SetSingleCanvas::Describe(TypeBuilder<SetSingleCanvas>& type)
{
    type.Field("IsSingleCanvas", &SetSingleCanvas::_isSingleCanvas)
        .Field("ParentCanvas", &SetSingleCanvas::_parentCanvas)
        .Field("IsSetSeparateSorting", &SetSingleCanvas::_isSetSeparateSorting)
        .Field("SortingLayer", &SetSingleCanvas::_sortingLayer)
        .Field("SortingOrder", &SetSingleCanvas::_sortingOrder);
}

Canvas* SetSingleCanvas::CanvasIns() const
{
    return GetNode().Get<Canvas>();
}

void SetSingleCanvas::SetIsSingleCanvas(bool isSingleCanvas)
{
    if (std::exchange(_isSingleCanvas, isSingleCanvas) != isSingleCanvas) {
        Refresh();
    }
}

void SetSingleCanvas::Refresh()
{
    if (!_parentCanvas) {
        // Searched for only while none is held, so a parent set through the described field is
        // kept.
        _parentCanvas = TransformExtention::FindComponentInParents<Canvas>(GetNode(), false);
    }
    // A canvas that is already on the node satisfies the flag, and its sorting is left alone.
    if (!_parentCanvas || _isSingleCanvas == (CanvasIns() != nullptr)) {
        return;
    }
    if (!_isSingleCanvas) {
        CanvasIns()->DestroyNow();
        return;
    }
    Canvas& canvas = GetNode().Add<Canvas>();
    canvas.SetOverrideSorting(true);
    // The parent's sorting is read only when the canvas is made.
    canvas.SetSortingLayer(_isSetSeparateSorting ? _sortingLayer : _parentCanvas->GetSortingLayer());
    canvas.SetSortingOrder(_isSetSeparateSorting ? _sortingOrder : _parentCanvas->SortingOrder());
}

}  // namespace Velmora::Script::Utils
