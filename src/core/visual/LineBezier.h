// Flies its node along a curve to an end point, and calls back on arrival.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Each frame's curve starts where the node then is, so it closes in on the end point from wherever it has got to.
class LineBezier final : public Component {
public:
    static void Describe(TypeBuilder<LineBezier>& type);

    float TRAIL_DURATION = 1;

    /// Both points are in the world. The callback may be empty.
    void PlayBezier(Vec3 middlePos, Vec3 endPos, std::function<void()> callback);

private:
    void OnUpdate() override;

    Vec3 _midPos{0};
    Vec3 _endPos{0};
    std::function<void()> _callBack;
    float _time = 0;
    bool _isPlayBezier = false;
};

}  // namespace Velmora
