// Calls described events when a finger presses its node, and when it lets go.
#pragma once

#include "Script/Utils/Play/EventBinding.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora {

class PointerTriggers final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<PointerTriggers>& type);

    /// It calls nothing from now on.
    void Clear();

    void OnPointerDown(const PointerEvent&) override { _pressed.Emit(); }
    void OnPointerUp(const PointerEvent&) override { _released.Emit(); }

private:
    void OnCreate() override;

    Toolkit::EventBindings _onDown;
    Toolkit::EventBindings _onUp;
    Signal<> _pressed;
    Signal<> _released;
};

}  // namespace Velmora
