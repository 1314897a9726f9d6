// The placeholder of a full-screen ad. It covers everything, takes every touch and holds game time still.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace Velmora {

class AdOverlay final : public Component {
public:
    static constexpr std::string_view PATH = "Ads/Prefab/AdOverlay.prefab";

    /// A still ad waits to be closed. A video counts down, and closes by itself.
    enum class Kind { Still, Video };

    struct Listener {
        std::function<void()> OnClick;
        std::function<void(bool isWatchedToEnd)> OnClose;
    };

    /// False, and nothing shows, while another ad is up or the settings have ads fail to show.
    static bool TryShow(Kind kind, Listener listener);
    static bool IsShowing() { return static_cast<bool>(s_current); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void HoldTime();
    Routine PlayVideo(float length);
    void Close(bool isWatchedToEnd);

    static inline Ref<AdOverlay> s_current;

    Listener _listener;
    float _heldTimeScale = 1;
};

}  // namespace Velmora
