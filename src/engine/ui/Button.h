// Something to tap.
#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace Velmora {

class Button final : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    // True lets the button shrink while pressed, through `Control::PressScale`.
    Button() : Control(true) {}

    void OnPointerClick(const PointerEvent& event) override;

    // Emitted only while `AcceptsInput()` holds, so a blocked button stays silent.
    Signal<> Clicked;
};

}  // namespace Velmora
