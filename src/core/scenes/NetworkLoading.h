// The spinner that covers the screen while a request runs.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class NetworkLoading final : public Component {
private:
    static constexpr float DegreesPerSecond = 100;

    void OnCreate() override;
    void OnUpdate() override;

    Ref<Node> _circleImg;
    float _angle = 0;
};

}  // namespace Velmora
