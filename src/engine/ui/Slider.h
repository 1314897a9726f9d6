// A number chosen by dragging along a horizontal track.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

namespace Velmora {

class Slider final : public Control, public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Slider() : Control(false) {}

    float Value() const { return _value; }
    /// Clamps it to the range, and raises `Changed` if it is a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> Changed;

private:
    void OnCreate() override { SetValueSilently(_value); }

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Node> _handle;
};

}  // namespace Velmora
