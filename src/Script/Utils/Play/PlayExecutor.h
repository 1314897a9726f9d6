// Plays an action a set number of times: a first delay, a play, an interval, the next play.
#pragma once

#include "Script/Utils/Play/RandomValue.h"
#include "Script/Utils/Values/SimpleUID.h"
#include "engine/base/Signal.h"

namespace Velmora::Script::Utils {

/// What an author chooses. Times are seconds, and all are divided by `PlaySpeed`.
struct PlayExecutorParams {
    static constexpr int Tag_LoopForever = -1;
    static constexpr float Tag_Invalid_Duration = -1;

    static void Describe(TypeBuilder<PlayExecutorParams>& type);

    int LoopCount = 1;
    float LoopInterval = 0;
    RandomFloatValue LoopIntervalRandom;
    float FirstPlayDelayTime = 0;
    RandomFloatValue FirstPlayDelayTimeRandom;
    float ExFirstPlayDelayTime = 0;
    float PlaySpeed = 1;
    /// Without a duration, the owner ends each play with `SetPlayCompleteOnce`.
    float DurationPlayOnce = Tag_Invalid_Duration;
    bool IsIgnoreTimeScale = false;
    /// Driven by the global updater rather than by its owner, even while that is disabled.
    bool IsGlobalUpdate = false;
    bool IsResetOnExit = true;
};

/// A pause holds its clock still. Being disabled only holds back its updates.
class PlayExecutor final : public Object, public NormalWithSUID<PlayExecutor>, public PlayExecutorParams {
public:
    static constexpr float Tag_Invalid_ProgressPercent = std::numeric_limits<float>::quiet_NaN();
    static constexpr float Tag_LoopForever_ProgressPercent = -std::numeric_limits<float>::infinity();

    ~PlayExecutor() override;

    void StartProcess(bool isForceRestart = false);
    void StopProcess() { Reset(); }
    void Reset();
    void SetPlayCompleteOnce();
    void SetPlayAllComplete();

    void DoUpdate(bool isGlobal = false);
    void DoPause();
    void DoResume();
    void DoEnable();
    void DoDisable();
    void DoEnter() { OnEvent_Enter.Emit(); }
    void DoExit();
    void SetForceDisable(bool isDisabled) { _forceDisable = isDisabled; }
    void SetIsGlobalUpdate(bool isGlobalUpdate, bool isDoGlobalAdd);

    /// Takes the other's timing, and from then on shares its three play events.
    void CloneUserParams(const PlayExecutor& other);

    int PlayedCount() const { return _run.PlayedCount; }
    bool IsProcessing() const { return _run.IsProcessing; }
    bool IsPlayExecuting() const { return _run.IsPlayExecuting; }
    bool IsComplete() const { return _run.IsComplete; }
    bool IsPause() const { return _run.PausedAt.has_value(); }
    bool IsDisable() const { return _run.IsDisable; }
    bool ForceDisable() const { return _forceDisable; }
    bool IsLoopForever() const { return LoopCount == Tag_LoopForever; }
    bool IsStillLooping() const { return IsLoopForever() || PlayedCount() < LoopCount; }
    bool IsUpdating() const { return IsProcessing() && !IsPause() && !IsDisable() && !_forceDisable; }

    float DurationPlayOnceRunTime() const
    {
        return HasDuration() ? DurationPlayOnce / PlaySpeed : Tag_Invalid_Duration;
    }
    float LoopIntervalRuntime() const { return LoopInterval / PlaySpeed; }
    float FirstPlayDelayTimeRuntime() const { return (FirstPlayDelayTime + ExFirstPlayDelayTime) / PlaySpeed; }
    float DurationFirstPlay() const { return FirstPlayDelayTimeRuntime() + DurationPlayOnceRunTime(); }
    float DurationOtherPlay() const { return LoopIntervalRuntime() + DurationPlayOnceRunTime(); }
    /// The length of the whole process.
    float DurationProgress() const;

    // As of the last update. Progress runs from 0 to 1.

    float TimeElapsedOfOnePlay() const { return _run.TimeElapsedOfOnePlay; }
    float TimeElapsedOfProcess() const { return _run.TimeElapsedOfProcess; }
    float DeltaTimeOfPlayExecuteUpdate() const { return _run.DeltaTimeOfPlayExecuteUpdate; }
    float PlayOnceProgressPercent() const;
    /// Of the present play together with the wait before it.
    float ProcessOnePlayProgressPercent() const;
    float ProcessProgressPercent() const;

    Signal<>& Handler_DoPlay() { return _playEvents->Started; }
    Signal<>& OnEvent_PlayOnceComplete() { return _playEvents->OnceComplete; }
    Signal<>& OnEvent_PlayAllComplete() { return _playEvents->AllComplete; }

    Signal<> OnEvent_Enter;
    Signal<> OnEvent_Exit;
    Signal<> OnEvent_Pause;
    Signal<> OnEvent_Resume;
    Signal<> OnEvent_Reset;
    /// In an update that finds the loop interval over.
    Signal<> Handler_DoUpdate;
    /// During a play, at most once in `PlayExecutorUpdateInterval`.
    Signal<> Handler_DoPlayExecuteUpdate;

    float PlayExecutorUpdateInterval = 0;
    /// For the owner's own use.
    bool IsCallerCallComplete = false;

private:
    struct PlayEvents {
        Signal<> Started;
        Signal<> OnceComplete;
        Signal<> AllComplete;
    };

    /// All that a reset forgets. Its times are readings of `Now`.
    struct Run {
        bool IsReset = true;
        bool IsProcessing = false;
        bool IsFirstPlayStarted = false;
        bool IsPlayExecuting = false;
        bool IsComplete = false;
        bool IsDisable = false;
        int PlayedCount = 0;
        std::optional<float> PausedAt;
        float TimePaused = 0;
        float ProcessStart = 0;
        std::optional<float> FirstDelayStart;
        float PlayStart = 0;
        float PlayEnd = 0;
        float LastExecuteUpdate = 0;
        float TimeElapsedOfOnePlay = 0;
        float TimeElapsedOfProcess = 0;
        float DeltaTimeOfPlayExecuteUpdate = 0;
    };

    bool HasDuration() const { return DurationPlayOnce != Tag_Invalid_Duration; }
    float GetCurrentEngineTime() const;
    float Now() const { return _run.PausedAt.value_or(GetCurrentEngineTime()) - _run.TimePaused; }

    void UpdatePlay();
    void UpdateWait();
    void DoPlay();
    void UpdateRandomValue();
    void TryAddToGlobal();
    void RemoveFromGlobal();

    std::shared_ptr<PlayEvents> _playEvents = std::make_shared<PlayEvents>();
    Run _run;
    bool _forceDisable = false;
};

}  // namespace Velmora::Script::Utils
