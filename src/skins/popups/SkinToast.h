// The speech bubble that reminds the player of the skin button for a few seconds.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class CanvasGroup;

class SkinToast final : public Component {
public:
    /// Made as a child of the button.
    static constexpr std::string_view PATH = "Skin/Prefab/SkinToast.prefab";

private:
    static constexpr float FadeTime = 0.2f;
    static constexpr float KeepTime = 3;

    void OnCreate() override;
    void OnStart() override;
    Routine DelayDisappearsInterval();

    Ref<CanvasGroup> _fadeGroup;
};

}  // namespace Velmora
