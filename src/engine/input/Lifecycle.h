// Tells the game when it gains and loses the player's attention, and lets it end itself.
#pragma once

#include "engine/base/Signal.h"
#include "platform/base/Service.h"

namespace Velmora {

class Lifecycle final : public Service<Lifecycle> {
public:
    /// With true when the focus comes back.
    Signal<bool> FocusChanged;
    /// With true when the window is minimised, and false when it is restored. No frame runs in between.
    Signal<bool> PauseChanged;
    /// Once, after the last frame, while every node still exists.
    Signal<> Quitting;

    static bool HasFocus() { return Get()._hasFocus; }
    static bool IsPaused() { return Get()._isPaused; }

    /// Ends the game once this frame is over, as closing the window does.
    static void Quit() { Get()._isQuitRequested = true; }
    static bool IsQuitRequested() { return Get()._isQuitRequested; }

    void SetFocus(bool hasFocus)
    {
        if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
            FocusChanged.Emit(hasFocus);
        }
    }

    void SetPaused(bool isPaused)
    {
        if (std::exchange(_isPaused, isPaused) != isPaused) {
            PauseChanged.Emit(isPaused);
        }
    }

private:
    bool _hasFocus = true;
    bool _isPaused = false;
    bool _isQuitRequested = false;
};

}  // namespace Velmora
