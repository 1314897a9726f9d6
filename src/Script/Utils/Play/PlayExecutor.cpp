/*
 * Runs a play a number of times, with a delay before the first and an interval between the others.
 * StartProcess opens the process, and DoUpdate then moves it on: UpdateWait watches the delay or
 * interval and calls DoPlay, and UpdatePlay watches the running play until its duration is over or
 * a listener ends it. SetPlayCompleteOnce closes one play, and the whole process when no loops are
 * left. All progress lives in _run. Signals are emitted in the middle of these steps, so a
 * listener may change the state under them.
 */
#include "Script/Utils/Play/PlayExecutor.h"

#include "Script/Utils/Play/PlayExecutorGlobalUpdater.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

void PlayExecutorParams::Describe(TypeBuilder<PlayExecutorParams>& type)
{
    type.Field("LoopCount", &PlayExecutorParams::LoopCount)
        .Field("LoopInterval", &PlayExecutorParams::LoopInterval)
        .Field("LoopIntervalRandom", &PlayExecutorParams::LoopIntervalRandom)
        .Field("FirstPlayDelayTime", &PlayExecutorParams::FirstPlayDelayTime)
        .Field("FirstPlayDelayTimeRandom", &PlayExecutorParams::FirstPlayDelayTimeRandom)
        .Field("ExFirstPlayDelayTime", &PlayExecutorParams::ExFirstPlayDelayTime)
        .Field("PlaySpeed", &PlayExecutorParams::PlaySpeed)
        .Field("DurationPlayOnce", &PlayExecutorParams::DurationPlayOnce)
        .Field("IsIgnoreTimeScale", &PlayExecutorParams::IsIgnoreTimeScale)
        .Field("IsGlobalUpdate", &PlayExecutorParams::IsGlobalUpdate)
        .Field("IsResetOnExit", &PlayExecutorParams::IsResetOnExit);
}

PlayExecutor::~PlayExecutor()
{
    // The updater was given a reference to this object, so the executor has to take itself off
    // before it goes.
    RemoveFromGlobal();
}

void PlayExecutor::StartProcess(bool isForceRestart)
{
    if (isForceRestart) {
        Reset();
    }
    // A running process is left alone. Without a forced restart, an earlier run's played count
    // also stays, as only Reset clears it.
    if (_run.IsProcessing) {
        return;
    }
    // A count below 1 becomes 1, unless it stands for looping forever.
    LoopCount = IsLoopForever() ? LoopCount : std::max(LoopCount, 1);
    _run.ProcessStart = Now();
    _run.IsReset = false;
    _run.IsProcessing = true;
    UpdateRandomValue();
    TryAddToGlobal();
    DoUpdate();
}

void PlayExecutor::Reset()
{
    if (!_run.IsReset) {
        // Everything about the run goes at once, including a pause and the time added up for it.
        _run = {};
        OnEvent_Reset.Emit();
    }
}

void PlayExecutor::SetPlayCompleteOnce()
{
    // The interval before the next play is measured from here. The state is settled before the
    // event, so listeners already see the new count.
    _run.PlayEnd = Now();
    _run.IsPlayExecuting = false;
    ++_run.PlayedCount;
    OnEvent_PlayOnceComplete().Emit();
    UpdateRandomValue();
    if (!IsStillLooping()) {
        SetPlayAllComplete();
    }
}

void PlayExecutor::SetPlayAllComplete()
{
    // Cleared before the event, so that a listener's StartProcess is not turned away as already
    // running.
    _run.IsProcessing = false;
    _run.IsComplete = true;
    OnEvent_PlayAllComplete().Emit();
}

void PlayExecutor::DoUpdate(bool isGlobal)
{
    // An executor under global update ignores calls from elsewhere, so it does not advance twice
    // in a frame.
    if (!IsUpdating() || (IsGlobalUpdate && !isGlobal)) {
        return;
    }
    _run.TimeElapsedOfProcess = Now() - _run.ProcessStart;
    if (_run.IsPlayExecuting) {
        UpdatePlay();
    } else {
        UpdateWait();
    }
}

void PlayExecutor::UpdatePlay()
{
    _run.TimeElapsedOfOnePlay = Now() - _run.PlayStart;
    _run.DeltaTimeOfPlayExecuteUpdate = Now() - _run.LastExecuteUpdate;
    // Time adds up over the updates that are skipped, and the listener can read the whole step
    // from DeltaTimeOfPlayExecuteUpdate.
    if (_run.DeltaTimeOfPlayExecuteUpdate > PlayExecutorUpdateInterval) {
        _run.LastExecuteUpdate = Now();
        Handler_DoPlayExecuteUpdate.Emit();
    }
    if (!_run.IsProcessing) {
        return;  // A listener has stopped it.
    }
    // A listener has ended this play but not the process. Waiting begins in the same update, so an
    // interval of 0 starts the next play without losing a frame.
    if (!_run.IsPlayExecuting) {
        UpdateWait();
    } else if (HasDuration() && _run.TimeElapsedOfOnePlay > DurationPlayOnceRunTime()) {
        SetPlayCompleteOnce();
    }
}

void PlayExecutor::UpdateWait()
{
    if (!_run.IsFirstPlayStarted) {
        // The delay counts from the first waiting update, not from StartProcess. With a delay of 2
        // and that update at 10, the play starts at the first update from 12 on.
        _run.FirstDelayStart = _run.FirstDelayStart.value_or(Now());
        if (Now() - *_run.FirstDelayStart >= FirstPlayDelayTimeRuntime()) {
            DoPlay();
        }
    } else if (Now() - _run.PlayEnd >= LoopIntervalRuntime()) {
        if (IsStillLooping()) {
            DoPlay();
        }
        Handler_DoUpdate.Emit();
    }
}

void PlayExecutor::DoPlay()
{
    _run.IsFirstPlayStarted = true;
    // Set before the signal, because a listener may call SetPlayCompleteOnce at once, and setting
    // it afterwards would undo that.
    _run.IsPlayExecuting = true;
    _run.PlayStart = Now();
    _run.TimeElapsedOfOnePlay = 0;
    Handler_DoPlay().Emit();
}

void PlayExecutor::DoPause()
{
    // A second pause is ignored, so the moment of the first one stands.
    if (!IsPause()) {
        _run.PausedAt = GetCurrentEngineTime();
        OnEvent_Pause.Emit();
    }
}

void PlayExecutor::DoResume()
{
    // Taking the value also clears it, so a resume without a pause does nothing. Paused at 5 and
    // resumed at 8 adds 3 to TimePaused.
    if (const std::optional<float> pausedAt = std::exchange(_run.PausedAt, std::nullopt)) {
        _run.TimePaused += GetCurrentEngineTime() - *pausedAt;
        OnEvent_Resume.Emit();
    }
}

void PlayExecutor::DoEnable()
{
    _run.IsDisable = false;
    DoUpdate();
}

void PlayExecutor::DoDisable()
{
    // Under global update the executor runs on while its component is disabled.
    _run.IsDisable = !IsGlobalUpdate;
}

void PlayExecutor::DoExit()
{
    if (IsResetOnExit) {
        Reset();
    }
    OnEvent_Exit.Emit();
}

void PlayExecutor::SetIsGlobalUpdate(bool isGlobalUpdate, bool isDoGlobalAdd)
{
    IsGlobalUpdate = isGlobalUpdate;
    // Global executors do not stay disabled, so an earlier disable is lifted here.
    if (isGlobalUpdate && IsDisable()) {
        DoEnable();
    }
    if (isDoGlobalAdd) {
        isGlobalUpdate ? TryAddToGlobal() : RemoveFromGlobal();
    }
}

void PlayExecutor::CloneUserParams(const PlayExecutor& other)
{
    // Only parameters and play events are taken over; the run state stays. This executor also
    // keeps its own random first delay and its own IsResetOnExit.
    PlayExecutorParams params = other;
    params.DurationPlayOnce = other.DurationPlayOnceRunTime();
    params.FirstPlayDelayTimeRandom = FirstPlayDelayTimeRandom;
    params.IsResetOnExit = IsResetOnExit;
    PlayExecutorParams::operator=(params);
    _playEvents = other._playEvents;
}

float PlayExecutor::DurationProgress() const
{
    if (!HasDuration()) {
        return Tag_Invalid_Duration;
    }
    if (IsLoopForever()) {
        return std::numeric_limits<float>::infinity();
    }
    // With 3 for the first play, 2.5 for each other and a LoopCount of 3, this gives 3 + 2 * 2.5 =
    // 8. The max covers a count that StartProcess has not yet raised to 1.
    return DurationFirstPlay() + DurationOtherPlay() * static_cast<float>(std::max(LoopCount - 1, 0));
}

float PlayExecutor::PlayOnceProgressPercent() const
{
    return HasDuration() ? TimeElapsedOfOnePlay() / DurationPlayOnceRunTime() : Tag_Invalid_ProgressPercent;
}

float PlayExecutor::ProcessOnePlayProgressPercent() const
{
    if (!HasDuration()) {
        return Tag_Invalid_ProgressPercent;
    }
    if (PlayedCount() == 0) {
        return TimeElapsedOfProcess() / DurationFirstPlay();
    }
    // Start plus elapsed is the time of the last update. Started at 10, with 6 elapsed and the
    // last play ended at 14, 2 have passed; over a length of 4 that is 0.5.
    return (_run.ProcessStart + TimeElapsedOfProcess() - _run.PlayEnd) / DurationOtherPlay();
}

float PlayExecutor::ProcessProgressPercent() const
{
    if (!HasDuration()) {
        return Tag_Invalid_ProgressPercent;
    }
    return IsLoopForever() ? Tag_LoopForever_ProgressPercent : TimeElapsedOfProcess() / DurationProgress();
}

float PlayExecutor::GetCurrentEngineTime() const
{
    // The times in _run come from this clock, so changing IsIgnoreTimeScale during a run would mix
    // two clocks.
    return IsIgnoreTimeScale ? Time::RealTime() : Time::Now();
}

void PlayExecutor::UpdateRandomValue()
{
    LoopIntervalRandom.TrySetToRandomVal(LoopInterval);
    FirstPlayDelayTimeRandom.TrySetToRandomVal(FirstPlayDelayTime);
}

void PlayExecutor::TryAddToGlobal()
{
    if (auto* updater = PlayExecutorGlobalUpdater::Current(); updater && IsGlobalUpdate) {
        updater->AddToGlobalUpdater(*this);
    }
}

void PlayExecutor::RemoveFromGlobal()
{
    if (auto* updater = PlayExecutorGlobalUpdater::Current()) {
        updater->RemoveFromGlobalUpdater(*this);
    }
}

}  // namespace Velmora::Script::Utils
