/*
 * Averages the frame rate over an interval by comparing the frame counter and the clock with those
 * of the last measurement. OnUpdate does nothing until the interval has passed, then writes the
 * label and starts the next interval.
 */
#include "Script/Utils/Debug/ShowFps.h"

#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(ShowFps);

void ShowFps::Describe(TypeBuilder<ShowFps>& type)
{
    type.Field("IsDefaultShowFps", &ShowFps::_isDefaultShowFps).Field("UpdateInterval", &ShowFps::_updateInterval);
}

void ShowFps::OnCreate()
{
    if (!_isDefaultShowFps) {
        GetNode().SetActive(false);
    }
}

void ShowFps::OnUpdate()
{
    const float now = Time::RealTime();
    if (now - _lastUpdateTime < _updateInterval) {
        return;
    }
    // The first pass has no earlier measurement to compare with, so it just records a starting
    // point.
    if (_lastUpdateTime != 0) {
        const auto frames = static_cast<float>(Time::FrameCount() - _lastUpdateFrameCount);
        // 60 frames in 1.2 seconds show as "FPS : 50.00".
        GetNode().Require<Label>().SetText(fmt::format("FPS : {:.2f}", frames / (now - _lastUpdateTime)));
    }
    _lastUpdateTime = now;
    _lastUpdateFrameCount = Time::FrameCount();
}

}  // namespace Velmora::Script::Utils
