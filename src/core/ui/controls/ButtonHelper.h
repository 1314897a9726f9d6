// What makes a button feel like one: the click, the fade while pressed, and deafness to a double tap.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora {

class Button;

class ButtonHelper final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<ButtonHelper>& type);

    bool EnableClickFade() const { return _enableClickFade; }
    void SetEnableClickFade(bool isEnabled);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool EnableClickAudio = true;
    bool PreventQuickClickEnable = true;

private:
    static constexpr float PressedAlpha = 0.6f;
    static constexpr float QuickClickTime = 0.1f;

    void OnCreate() override;

    void PlayClickButtonSound();
    void DisableButtonQuickTouch();
    /// Only a button that has a group of its own fades.
    void SetAlpha(float alpha);

    bool _enableClickFade = true;
    bool _isFaded = false;
    Ref<Button> _button;
};

}  // namespace Velmora
