/*
 * Keeps a toggle's flag, its marks and its group in step: SetOn applies the state silently, turns
 * the group's other toggles off, then emits Changed.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(Toggle);
VELMORA_COMPONENT(ToggleGroup);

void Toggle::Describe(TypeBuilder<Toggle>& type)
{
    type.Base<Control>()
        .Field("IsOn", &Toggle::_isOn)
        .Field("OnMark", &Toggle::_onMark)
        .Field("OffMark", &Toggle::_offMark);
}

void Toggle::SetOn(bool isOn)
{
    if (isOn == _isOn) {
        return;
    }
    SetOnSilently(isOn);
    // The calls below pass false and so skip this branch, which ends the recursion after one
    // level.
    if (const ToggleGroup* group = GetNode().GetInParents<ToggleGroup>(); group && isOn) {
        for (Toggle* other : group->GetNode().GetAllInChildren<Toggle>()) {
            if (other != this) {
                other->SetOn(false);
            }
        }
    }
    Changed.Emit(isOn);
}

void Toggle::SetOnSilently(bool isOn)
{
    _isOn = isOn;
    if (_onMark) {
        _onMark->SetActive(isOn);
    }
    if (_offMark) {
        _offMark->SetActive(!isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (AcceptsInput()) {
        // In a group this asks for true even when already on, and SetOn then returns early.
        SetOn(!_isOn || GetNode().GetInParents<ToggleGroup>());
    }
}

void Toggle::OnCreate()
{
    SetOnSilently(_isOn);
}

}  // namespace Velmora
