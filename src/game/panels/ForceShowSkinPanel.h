// Dims the level and points at the skin button. The level's controller lifts that button above it, and closes it.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class ForceShowSkinPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Game/Panels/ForceShowSkin.prefab";

    /// Again whenever the screen changes.
    void SetHandPos(Node& skinBtn);

private:
    void OnCreate() override;
    void PlaceHand();

    Ref<Node> _skinBtn;

    static constexpr Vec2 HandOffset{90, -70};
    static constexpr float FrameTime = 0.05f;
};

}  // namespace Velmora
