// Fades a whole tree of the interface, or takes it out of the player's reach.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// When false, the controls below take touches but do not answer them.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// When false, touches go through to whatever is behind.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksTouches = true;
};

}  // namespace Velmora
