// Does one thing to both money counters of the scene, skipping one that is not there.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// What the core asks of a money counter.
class HudCounter : public Component {
public:
    /// Above the open panels. The gem counter also fades in, and takes taps.
    virtual void SetTop() = 0;
    virtual void FadeIn(bool isInteractable) = 0;
    virtual void DisableButton() = 0;
};

namespace HudUtils {

/// A counter names itself when it is created.
void SetCoinHud(HudCounter* counter);
void SetGemHud(HudCounter* counter);

void SetHudTop();
void FadeIn(bool isInteractable);
void DisableHudButton();
void DisableHud();
/// Moves a scene's HUD clear of the notch. The counters go along, but stay beside it so that a panel can raise them.
void MoveBelowNotch(Node& hud);

}  // namespace HudUtils

}  // namespace Velmora
