/*
 * Brings a component's life in line with its enabled flag, its node and its destruction. Changes
 * of these end in Reconcile, which runs the create, enable or disable hook that is due. Hooks go
 * through Run, which logs a std::exception, and routines are stopped once the component cannot
 * run.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"
#include "platform/base/Log.h"

namespace Velmora {

RectTransform& Component::GetRect() const
{
    return _node->GetRect();
}

void Component::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    Reconcile();
}

void Component::Destroy()
{
    World::Get().DestroyLater(*this);
}

void Component::DestroyNow()
{
    if (_isDying) {
        return;
    }
    RunDestroyHooks();
    Retire();
    World::Get().Bury(_node->Release(*this));
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (_isDying || !_node->IsActiveInScene()) {
        return {};
    }
    // Set before the start, because the routine already runs to its first wait there and may call
    // StopAllRoutines.
    _hasRoutines = true;
    return RoutineRunner::Get().Start(std::move(routine), Id());
}

void Component::StopAllRoutines()
{
    if (std::exchange(_hasRoutines, false)) {
        RoutineRunner::Get().StopAll(Id());
    }
}

void Component::Run(void (Component::*hook)())
{
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", _node->Path(), error.what());
    }
}

void Component::EnsureCreated()
{
    if (!_isDying && !std::exchange(_isCreated, true)) {
        Run(&Component::OnCreate);
    }
}

void Component::Reconcile()
{
    if (!_node || !_node->IsInScene()) {
        return;
    }
    EnsureCreated();
    const bool canRun = !_isDying && _node->IsActiveInScene();
    if (!canRun) {
        StopAllRoutines();
    }
    if (_isLive == (canRun && _isEnabled)) {
        return;
    }
    // Flipped before the hook, so a nested call compares with the new state: SetEnabled(false)
    // inside OnEnable runs OnDisable at once.
    _isLive = !_isLive;
    if (_isLive) {
        World::Get().Enlist(*this);
    }
    Run(_isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestroyHooks()
{
    if (std::exchange(_isDying, true)) {
        return;
    }
    // With _isDying set, a live component gets OnDisable here, before OnDestroy.
    Reconcile();
    if (_isCreated) {
        Run(&Component::OnDestroy);
    }
}

}  // namespace Velmora
