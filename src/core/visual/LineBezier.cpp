/*
 * Moves the node a little further each frame while a flight is on, then stops and runs the
 * callback once. `PlayBezier` only stores the flight, and the moving is left to `OnUpdate`.
 */
#include "core/visual/LineBezier.h"

#include "core/scenes/Utils.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(LineBezier);

void LineBezier::Describe(TypeBuilder<LineBezier>& type)
{
    type.Field("Duration", &LineBezier::TRAIL_DURATION);
}

void LineBezier::PlayBezier(Vec3 middlePos, Vec3 endPos, std::function<void()> callback)
{
    _midPos = middlePos;
    _endPos = endPos;
    _callBack = std::move(callback);
    _isPlayBezier = true;
}

void LineBezier::OnUpdate()
{
    if (!_isPlayBezier) {
        return;
    }
    _time += Time::Delta();
    GetNode().SetPosition(Utils::Bezier(GetNode().Position(), _midPos, _endPos, _time / TRAIL_DURATION));
    if (_time >= TRAIL_DURATION) {
        _time = 0;
        _isPlayBezier = false;
        // Taken out, with the flight already marked as over, so that the callback may itself call
        // `PlayBezier` without its new flight being wiped afterwards.
        if (const auto callback = std::exchange(_callBack, {})) {
            callback();
        }
    }
}

}  // namespace Velmora
