// Motion made in code. Describe it, then play it:
//
//     Sequence(this)
//         .Append(Tweens::Scale(car, {1, 1.4f, 1}, 0.15f))
//         .Join(Tweens::MoveLocal(car, above, 0.2f).Eased(Ease::InQuad))
//         .Pause(0.5f)
//         .OnComplete([this] { Land(); })
//         .Play();
//
// A tween dies with its target and a sequence with its owner, so their callbacks may capture that object.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/base/Object.h"

#include <functional>
#include <memory>

namespace Velmora {

struct TweenRun;
struct TweenTrack;

/// Refers to a tween that has been played. It can still be asked after the tween has gone.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenRun> run) : _run(std::move(run)) {}

    /// Not killed, and not finished unless it is reusable.
    bool IsAlive() const;
    /// Killed or finished.
    bool IsDone() const;

    /// Stops it where it is. No more callbacks run.
    void Kill();
    /// Jumps to its end, running the callbacks on the way. An endless one is left alone.
    void Complete();
    void SetPaused(bool isPaused);
    /// From the beginning, with the start values that it first read.
    void Restart();

private:
    std::weak_ptr<TweenRun> _run;
};

enum class Loop { Restart, BackAndForth };

class [[nodiscard]] Tween {
public:
    /// Shows the tween at an eased progress from 0 to 1.
    using Apply = std::function<void(float progress)>;

    static constexpr int Forever = -1;

    /// `begin` runs when the tween's turn comes, and reads the start value. Tweens.h has the usual kinds.
    Tween(const Object& target, float duration, std::function<Apply()> begin);
    Tween(Tween&&) noexcept;
    Tween& operator=(Tween&&) noexcept;
    ~Tween();

    /// The default is `OutQuad`.
    Tween Eased(Ease ease);
    /// Each way counts as one.
    Tween Loops(int count, Loop kind = Loop::Restart);
    Tween OnComplete(std::function<void()> callback);
    /// Goes on while game time is held.
    Tween InRealTime();
    /// Stays alive once finished, to be restarted.
    Tween Reusable();

    TweenHandle Play();

private:
    friend class Sequence;

    std::unique_ptr<TweenTrack> _track;
};

/// Tweens, pauses and calls on one time line.
class Sequence {
public:
    explicit Sequence(const Object* owner);

    /// After everything so far.
    Sequence& Append(Tween tween);
    /// Together with what was last appended.
    Sequence& Join(Tween tween);
    Sequence& Insert(float time, Tween tween);
    Sequence& Pause(float seconds);
    Sequence& Call(std::function<void()> callback);
    Sequence& CallAt(float time, std::function<void()> callback);

    Sequence& Loops(int count);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& InRealTime();

    TweenHandle Play();

private:
    Tween MakeCall(std::function<void()> callback) const;

    const Object* _owner;
    Tween _whole;
    float _lastAppendTime = 0;
};

}  // namespace Velmora
