// The top of the mini-game's screen: keeps it and the counters clear of the notch, and opens the pause panel.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class HudController final : public Component {
public:
    /// Null outside the mini-game.
    static HudController* Current() { return s_current.Get(); }

    void OnPauseButtonClick();

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Ref<HudController> s_current;

    Ref<Node> _canvas;
};

}  // namespace Velmora
