/*
 * Owns the scenes and takes their components through the parts of a frame. `Enlist` puts a
 * component on the start list and on one list per tick, and the hook runners walk these and drop
 * what no longer belongs. Destruction comes in stages: doomed objects wait for `DestroyDoomed`,
 * and buried ones keep their memory until it empties the graveyard. Hooks may add to the lists at
 * any time, so these are walked by index or emptied first.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace Velmora {
namespace {

/// The first non-null answer of `probe`, depth first over the active nodes.
template <class Probe>
Node* SearchActive(const std::vector<Node*>& nodes, const Probe& probe)
{
    for (Node* node : nodes) {
        // An inactive node takes its whole subtree out of the search.
        if (!node->IsActive()) {
            continue;
        }
        Node* found = probe(*node);
        if (found || (found = SearchActive(node->Children(), probe))) {
            return found;
        }
    }
    return nullptr;
}

int CountTree(const Node& node)
{
    int count = 1;
    for (int i = 0; i < node.ChildCount(); ++i) {
        count += CountTree(node.Child(i));
    }
    return count;
}

}  // namespace

World::World() : _kept(std::make_unique<Scene>("Kept")) {}

World::~World() = default;

Scene& World::AddScene(std::string name)
{
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    if (!_active) {
        _active = scene;
    }
    return scene;
}

void World::RemoveScene(Scene& scene)
{
    scene.Clear();
    // Looked up only after `Clear`, whose hooks may have changed `_scenes`. The kept scene is
    // never in that list and so is merely emptied.
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    if (place == _scenes.end()) {
        return;
    }
    // The graveyard keeps the memory, so it is `Retire`, not deletion, that has to empty `_active`
    // for the test below.
    scene.Retire();
    Bury(std::move(*place));
    _scenes.erase(place);
    if (!_active && !_scenes.empty()) {
        _active = *_scenes.front();
    }
}

std::vector<Scene*> World::Scenes() const
{
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

std::vector<Node*> World::Roots() const
{
    std::vector<Node*> roots;
    for (const auto& scene : _scenes) {
        std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    }
    std::ranges::copy(_kept->Roots(), std::back_inserter(roots));
    return roots;
}

Node* World::Find(std::string_view path) const
{
    // `Car/Door` splits into `Car` and `/Door`; with no slash, `rest` is empty.
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(name.size());
    return SearchActive(Roots(), [name, rest](Node& node) {
        Node* found = node.Name() == name ? node.Find(rest) : nullptr;
        // The path may lead to an inactive node; null lets the search go on to another of the same
        // name.
        return found && found->IsActiveInScene() ? found : nullptr;
    });
}

Node* World::FindWithTag(std::string_view tag) const
{
    return SearchActive(Roots(), [tag](Node& node) { return node.Tag() == tag ? &node : nullptr; });
}

int World::NodeCount() const
{
    int count = 0;
    for (const Node* root : Roots()) {
        count += CountTree(*root);
    }
    return count;
}

void World::Enlist(Component& component)
{
    if (!component._isStarted) {
        _unstarted.emplace_back(component);
    }
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        if (!component._declines[tick] && !std::exchange(component._isListed[tick], true)) {
            _tickLists[tick].emplace_back(component);
        }
    }
}

void World::RunStartHooks()
{
    // By index: what a start hook creates starts in the same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // A component that is not live keeps `_isStarted` false, so a later `Enlist` can list it
        // again after the `clear` below.
        if (component && component->_isLive && !std::exchange(component->_isStarted, true)) {
            component->Run(&Component::OnStart);
        }
    }
    _unstarted.clear();
}

void World::RunStepHooks()
{
    RunTick(Component::Tick::PhysicsStep, &Component::OnPhysicsStep);
}

void World::RunUpdateHooks()
{
    RunTick(Component::Tick::Update, &Component::OnUpdate);
}

void World::RunLateHooks()
{
    RunTick(Component::Tick::LateUpdate, &Component::OnLateUpdate);
}

void World::RunTick(Component::Tick tick, void (Component::*hook)())
{
    const auto index = static_cast<int>(tick);
    auto& list = _tickLists[index];
    // Components that a hook adds during this pass get their first tick in the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->_isLive && component->_isStarted) {
            component->Run(hook);
        }
    }
    std::erase_if(list, [index](const Ref<Component>& entry) {
        Component* component = entry.Get();
        // The assignment keeps the flag in step with the list: what is removed is also unmarked,
        // so `Enlist` can add it again.
        return !component || !(component->_isListed[index] = component->_isLive && !component->_declines[index]);
    });
}

void World::DestroyDoomed()
{
    const auto destroyAll = [](auto& doomed) {
        // The list is emptied before it is walked, so hooks can doom more, and the outer loop
        // comes back for that.
        for (const auto& each : std::exchange(doomed, {})) {
            if (each) {
                each->DestroyNow();
            }
        }
    };
    while (!_doomedNodes.empty() || !_doomedComponents.empty() || !_graveyard.empty()) {
        destroyAll(_doomedComponents);
        destroyAll(_doomedNodes);
        // These objects are freed together, once the loop over them has ended.
        for (const auto& object : std::exchange(_graveyard, {})) {
            // Something may have been put under the node after it died.
            if (auto* node = dynamic_cast<Node*>(object.get())) {
                node->RunDestroyHooks();
            }
        }
    }
}

void World::Clear()
{
    while (!_scenes.empty()) {
        RemoveScene(*_scenes.back());
    }
    _kept->Clear();
    DestroyDoomed();
}

}  // namespace Velmora
