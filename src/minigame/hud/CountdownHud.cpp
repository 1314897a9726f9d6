/*
 * Counts a round down second by second on one routine, which pausing leaves running and stopping
 * ends.
 */
#include "minigame/hud/CountdownHud.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace Velmora {

VELMORA_COMPONENT(CountdownHud);

void CountdownHud::SetRemainTime(int second)
{
    _seconds = second;
    UpdateLabel();
}

void CountdownHud::StartCountDown()
{
    // After a pause the old routine is still running, so clearing the flag is enough; a second one
    // would count double.
    if (std::exchange(_isPause, false) && !_countdown.IsRunning()) {
        _countdown = StartRoutine(CountDown());
    }
}

void CountdownHud::StopCountDown()
{
    _isPause = true;
    _countdown.Stop();
}

void CountdownHud::UpdateLabel()
{
    GetNode().Require<Label>("Bg/Count").SetText(fmt::format("{}:{:02}", _seconds / 60, _seconds % 60));
}

Routine CountdownHud::CountDown()
{
    // Zero lasts a full second too, so 90 takes 91 unpaused seconds. The -1 that ends the loop is
    // set back to 0 before the signal.
    while (_seconds >= 0) {
        co_await Seconds(1);
        if (!_isPause) {
            SetRemainTime(_seconds - 1);
        }
    }
    SetRemainTime(0);
    OnTimeOut.Emit();
}

}  // namespace Velmora
