// A switch that a tap turns on and off.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

namespace Velmora {

/// Makes the toggles below its node a choice: turning one on turns the others off, and a tap cannot turn it off.
class ToggleGroup final : public Component {};

class Toggle final : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    Toggle() : Control(true) {}

    bool IsOn() const { return _isOn; }
    /// Raises `Changed` if it is a change.
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> Changed;

private:
    void OnCreate() override;

    bool _isOn = false;
    Ref<Node> _onMark;
    Ref<Node> _offMark;
};

}  // namespace Velmora
