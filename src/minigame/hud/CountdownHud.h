// A clock for a round against time. It stands still until it is started.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Velmora {

class CountdownHud final : public Component {
public:
    void SetRemainTime(int second);
    void StartCountDown();
    void PauseCountDown() { _isPause = true; }
    void StopCountDown();

    /// A second after it has reached 0:00.
    Signal<> OnTimeOut;

private:
    void OnStart() override { UpdateLabel(); }

    void UpdateLabel();
    Routine CountDown();

    RoutineHandle _countdown;
    int _seconds = 90;
    bool _isPause = true;
};

}  // namespace Velmora
