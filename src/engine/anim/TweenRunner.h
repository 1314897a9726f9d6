// Holds every playing tween and moves them on.
#pragma once

#include "engine/anim/Tween.h"
#include "platform/base/Service.h"

#include <vector>

namespace Velmora {

/// One step, or a sequence of them. A call is a step of no length.
struct TweenTrack {
    ObjectId Target;
    /// From the start of the sequence that holds it.
    float Delay = 0;
    /// Of one loop.
    float Duration = 0;
    int LoopCount = 1;
    Loop LoopKind = Loop::Restart;
    Ease Curve = Ease::OutQuad;
    bool IsRealTime = false;
    bool IsReusable = false;
    std::function<Tween::Apply()> Begin;
    std::function<void()> Completed;
    /// In the order they begin.
    std::vector<TweenTrack> Steps;

    Tween::Apply Show;
    int LoopsDone = 0;

    bool IsFinished() const { return LoopsDone == LoopCount; }
    float EndTime() const;
    void AdvanceTo(double time, const TweenRun& run);
    void Rewind();
};

struct TweenRun {
    TweenTrack Track;
    double Time = 0;
    bool IsKilled = false;
    bool IsPaused = false;

    bool IsAlive() const { return !IsKilled && Track.Target.IsAlive() && (Track.IsReusable || !Track.IsFinished()); }
};

class TweenRunner final : public Service<TweenRunner> {
public:
    TweenHandle Play(TweenTrack track);
    void Advance();

    /// Kills the tweens of that target and the sequences that it owns.
    void Kill(ObjectId target);
    void KillAll();
    int LiveCount() const;

private:
    std::vector<std::shared_ptr<TweenRun>> _runs;
};

}  // namespace Velmora
