// All loaded scenes, and the hooks of the components in them.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/StepInterpolator.h"
#include "platform/base/Service.h"

#include <array>

namespace Velmora {

class World final : public Service<World> {
public:
    World();
    ~World();

    /// An empty scene, after those already there.
    Scene& AddScene(std::string name);
    /// Destroys it and its nodes at once. If it was the active one, the first that is left takes over.
    void RemoveScene(Scene& scene);
    /// In the order they were added, without the kept scene.
    std::vector<Scene*> Scenes() const;

    /// Where nodes with no parent go. While no scene is loaded, that is the kept one.
    Scene& ActiveScene() const { return _active ? *_active : *_kept; }
    void SetActiveScene(Scene& scene) { _active = scene; }
    /// Holds the nodes that scene loads spare.
    Scene& KeptScene() const { return *_kept; }

    /// The roots of every scene, the kept ones last.
    std::vector<Node*> Roots() const;
    /// The first active node of that name, in any scene. The name may go on as a path below it.
    Node* Find(std::string_view path) const;
    Node* FindWithTag(std::string_view tag) const;

    /// Every such component on an active node.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> matches;
        for (Node* root : Roots()) {
            for (Component* component : root->ComponentsInTree()) {
                T* match = dynamic_cast<T*>(component);
                if (match && component->GetNode().IsActiveInScene()) {
                    matches.push_back(match);
                }
            }
        }
        return matches;
    }

    int NodeCount() const;

    // The parts of a frame, for the engine to call.

    void RunStartHooks();
    void RunStepHooks();
    void RunUpdateHooks();
    void RunLateHooks();
    void DestroyDoomed();
    /// Destroys every node, while the other systems can still answer their hooks.
    void Clear();

    StepInterpolator& Interpolator() { return _interpolator; }

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void RunTick(Component::Tick tick, void (Component::*hook)());
    void DestroyLater(Node& node) { _doomedNodes.emplace_back(node); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    /// Keeps the memory of something destroyed until the frame is over.
    void Bury(std::unique_ptr<Object> object) { _graveyard.push_back(std::move(object)); }

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    Ref<Scene> _active;

    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, Component::TickCount> _tickLists;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Object>> _graveyard;
    StepInterpolator _interpolator;
};

}  // namespace Velmora
