// A piece of behaviour or appearance on a node.
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

#include <cstdint>

namespace Velmora {

class Node;
class RectTransform;
struct Contact;

template <class T>
class TypeBuilder;

/// A constructor must not touch the engine, since templates hold components too, and theirs never come to life.
/// An exception that leaves a hook is logged, and the frame goes on.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    RectTransform& GetRect() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, and on a node that is active in a scene.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Removes this component, not its node, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs it up to its first wait. It ends when this component is destroyed or its node becomes inactive, so it may
    /// use `this` freely. On an inactive node it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, on entering a scene, active or not. The template's whole tree is there, and descendants have had theirs.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before the first step, update or drawing.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

private:
    friend class Node;
    friend class Scene;
    friend class World;
    friend class Physics;

    enum class Tick : std::uint8_t { PhysicsStep, Update, LateUpdate };
    static constexpr int TickCount = 3;

    // Override these as usual. The defaults take the component off that list, so idle components cost nothing.
    virtual void OnPhysicsStep() { Decline(Tick::PhysicsStep); }
    virtual void OnUpdate() { Decline(Tick::Update); }
    virtual void OnLateUpdate() { Decline(Tick::LateUpdate); }

    void Decline(Tick tick) { _declines[static_cast<int>(tick)] = true; }
    void Run(void (Component::*hook)());
    void EnsureCreated();
    /// Runs whichever hook brings the component in line with its flag and its node.
    void Reconcile();
    void RunDestroyHooks();

    Node* _node = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isLive = false;
    bool _isDying = false;
    bool _hasRoutines = false;
    bool _declines[TickCount] = {};
    bool _isListed[TickCount] = {};
};

}  // namespace Velmora
