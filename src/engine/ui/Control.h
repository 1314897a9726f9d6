// The base of what the player operates: buttons, toggles, sliders and text fields.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

#include <limits>

namespace Velmora {

/// Its pressed and disabled looks are applied while drawing, so they never fight a tween over a scale or a colour.
class Control : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// Its own flag, which also dims it.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// Ignores touches for that much game time, without changing the flag or the look. Never shortens a block.
    void BlockFor(float seconds);
    bool IsBlocked() const;

    /// Whether it would answer a touch now: interactable, not blocked, and in no group that forbids it.
    bool AcceptsInput() const;

    /// What its tree is drawn with.
    Color Tint() const { return _isInteractable ? Color::White() : _disabledTint; }
    float PressScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    explicit Control(bool squashes) : _squashes(squashes) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float LongAgo = std::numeric_limits<float>::lowest();

    void SetPressed(bool isPressed);
    float PressDepth() const;

    bool _isInteractable = true;
    Color _disabledTint{0.72f, 0.72f, 0.74f, 1};
    bool _squashes;

    float _blockedUntil = LongAgo;
    bool _isPressed = false;
    float _pressChangedAt = LongAgo;
    float _depthAtChange = 0;
};

}  // namespace Velmora
