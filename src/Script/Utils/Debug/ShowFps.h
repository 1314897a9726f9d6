// Shows the frame rate in its node's label.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/scene/Component.h"

namespace Velmora::Script::Utils {

class ShowFps final : public Component {
public:
    static void Describe(TypeBuilder<ShowFps>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool _isDefaultShowFps = true;
    float _updateInterval = 1;
    /// 0 until the first measurement.
    float _lastUpdateTime = 0;
    std::int64_t _lastUpdateFrameCount = 0;
};

}  // namespace Velmora::Script::Utils
