// A component whose author chooses at which point of the frame it works.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "platform/base/EnumNames.h"

namespace Velmora::Script::Utils {

enum class UpdateMethod { PerFrame, PerPhysicsStep, AfterFrame };
VELMORA_ENUM(UpdateMethod, PerFrame, PerPhysicsStep, AfterFrame);

// The three engine hooks all go through AdvanceAt, which lets only the one that matches Timing
// reach Advance, so a subclass writes its work once for every timing.
class TimedComponent : public Component {
public:
    UpdateMethod Timing = UpdateMethod::PerFrame;

protected:
    virtual void Advance(float seconds) = 0;

private:
    void OnUpdate() override { AdvanceAt(UpdateMethod::PerFrame, Time::Delta()); }
    void OnPhysicsStep() override { AdvanceAt(UpdateMethod::PerPhysicsStep, Time::Step); }
    void OnLateUpdate() override { AdvanceAt(UpdateMethod::AfterFrame, Time::Delta()); }

    void AdvanceAt(UpdateMethod now, float seconds)
    {
        // Timing is read on each call, so a change at run time counts from the next hook on.
        if (now == Timing) {
            Advance(seconds);
        }
    }
};

}  // namespace Velmora::Script::Utils
