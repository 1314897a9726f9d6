/*
 * Builds tweens and sequences as TweenTrack values and hands them to TweenRunner, which owns the
 * run from then on. A handle holds only a weak reference, so its calls do nothing once the run is
 * gone. A sequence is itself a tween, _whole, whose steps are the tracks of the tweens put into
 * it.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace Velmora {

bool TweenHandle::IsAlive() const
{
    const auto run = _run.lock();
    return run && run->IsAlive();
}

bool TweenHandle::IsDone() const
{
    const auto run = _run.lock();
    // A reusable run that has finished is done and yet alive.
    return !run || !run->IsAlive() || run->Track.IsFinished();
}

void TweenHandle::Kill()
{
    if (const auto run = _run.lock()) {
        run->IsKilled = true;
    }
}

void TweenHandle::Complete()
{
    if (const auto run = _run.lock(); run && std::isfinite(run->Track.EndTime())) {
        run->Time = run->Track.EndTime();
        run->Track.AdvanceTo(run->Time, *run);
    }
}

void TweenHandle::SetPaused(bool isPaused)
{
    if (const auto run = _run.lock()) {
        run->IsPaused = isPaused;
    }
}

void TweenHandle::Restart()
{
    if (const auto run = _run.lock(); run && run->IsAlive()) {
        run->Time = 0;
        run->IsPaused = false;
        // The track keeps what Begin returned, so the start values are not read again.
        run->Track.Rewind();
    }
}

Tween::Tween(const Object& target, float duration, std::function<Apply()> begin)
    : _track(std::make_unique<TweenTrack>())
{
    _track->Target = target.Id();
    _track->Duration = std::max(duration, 0.0f);
    _track->Begin = std::move(begin);
}

// Defined here because unique_ptr needs the full TweenTrack to destroy it, and the header only
// declares it.
Tween::Tween(Tween&&) noexcept = default;
Tween& Tween::operator=(Tween&&) noexcept = default;
Tween::~Tween() = default;

Tween Tween::Eased(Ease ease)
{
    _track->Curve = ease;
    // The track leaves this object, so only the returned tween may be used afterwards.
    return std::move(*this);
}

Tween Tween::Loops(int count, Loop kind)
{
    _track->LoopCount = count;
    _track->LoopKind = kind;
    return std::move(*this);
}

Tween Tween::OnComplete(std::function<void()> callback)
{
    _track->Completed = std::move(callback);
    return std::move(*this);
}

Tween Tween::InRealTime()
{
    _track->IsRealTime = true;
    return std::move(*this);
}

Tween Tween::Reusable()
{
    _track->IsReusable = true;
    return std::move(*this);
}

TweenHandle Tween::Play()
{
    return TweenRunner::Get().Play(std::move(*_track));
}

Sequence::Sequence(const Object* owner) : _owner(owner), _whole(*owner, 0, nullptr) {}

Sequence& Sequence::Append(Tween tween)
{
    // Taken before the tween lengthens the whole, so a following Join starts at the same moment.
    // Appending 0.15 and joining 0.2 puts both at 0 and makes the whole 0.2 long.
    _lastAppendTime = _whole._track->Duration;
    return Join(std::move(tween));
}

Sequence& Sequence::Join(Tween tween)
{
    return Insert(_lastAppendTime, std::move(tween));
}

Sequence& Sequence::Insert(float time, Tween tween)
{
    TweenTrack& whole = *_whole._track;
    TweenTrack& step = *tween._track;
    step.Delay += time;
    // An endless step makes the whole endless, and Complete then leaves it alone.
    whole.Duration = std::max(whole.Duration, step.EndTime());
    // Steps with equal delays stay in the order they were added.
    whole.Steps.insert(std::ranges::upper_bound(whole.Steps, step.Delay, {}, &TweenTrack::Delay), std::move(step));
    return *this;
}

Sequence& Sequence::Pause(float seconds)
{
    // A Join after a pause starts with the pause, an Append after it.
    _lastAppendTime = _whole._track->Duration;
    _whole._track->Duration += seconds;
    return *this;
}

Sequence& Sequence::Call(std::function<void()> callback)
{
    return Append(MakeCall(std::move(callback)));
}

Sequence& Sequence::CallAt(float time, std::function<void()> callback)
{
    return Insert(time, MakeCall(std::move(callback)));
}

Sequence& Sequence::Loops(int count)
{
    // Loops moves the track out of _whole, so the result has to be put back.
    _whole = _whole.Loops(count);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback)
{
    _whole = _whole.OnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::InRealTime()
{
    _whole = _whole.InRealTime();
    return *this;
}

TweenHandle Sequence::Play()
{
    return _whole.Play();
}

Tween Sequence::MakeCall(std::function<void()> callback) const
{
    // With no length and nothing to show, the track only runs its callback, and it dies with the
    // owner.
    return Tween(*_owner, 0, nullptr).OnComplete(std::move(callback));
}

}  // namespace Velmora
