/*
 * Turns a press or a drag into a number within a range and shows it through the handle's anchors.
 * Touches pass through `SetValue` to `SetValueSilently`, which clamps and places the handle.
 */
#include "engine/ui/Slider.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Interface.h"

namespace Velmora {

VELMORA_COMPONENT(Slider);

void Slider::Describe(TypeBuilder<Slider>& type)
{
    type.Base<Control>()
        .Field("Min", &Slider::_min)
        .Field("Max", &Slider::_max)
        .Field("Value", &Slider::_value)
        .Field("Handle", &Slider::_handle);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueSilently(value);
    // Compared after clamping, so dragging on beyond an end emits nothing more.
    if (_value != before) {
        Changed.Emit(_value);
    }
}

void Slider::SetValueSilently(float value)
{
    // Should `_min` exceed `_max`, this yields `_min`, whereas `std::clamp` would be undefined.
    _value = std::max(_min, std::min(value, _max));
    if (_handle) {
        RectTransform& handle = _handle->GetRect();
        const float x = InverseLerp(_min, _max, _value);
        // In a range from -10 to 30, a value of 10 puts both x anchors at 0.5.
        handle.SetAnchors({x, handle.AnchorMin().y}, {x, handle.AnchorMax().y});
    }
}

void Slider::OnDrag(const PointerEvent& event)
{
    const std::optional<Vec2> point = Interface::ToLocal(GetNode(), event.Position);
    if (point && AcceptsInput()) {
        const Rect track = GetRect().LocalRect();
        SetValue(Lerp(_min, _max, InverseLerp(track.XMin(), track.XMax(), point->x)));
    }
}

}  // namespace Velmora
