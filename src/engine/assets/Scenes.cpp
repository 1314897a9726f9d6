/*
 * Turns scene loads and unloads into queued operations, so that the world changes when the queue
 * advances and not inside the call. A load reads its template first, then `Activate` removes the
 * old scenes if the mode asks for it, adds the new one and emits `Loaded`. Unloading queues a step
 * that ends in `Remove`, which emits `Unloaded`.
 */
#include "engine/assets/Scenes.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/assets/LoadQueue.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Velmora {
namespace {

void Remove(const Ref<Scene>& scene)
{
    if (scene) {
        // Copied, because the signal goes out after the scene has left the world.
        const std::string name = scene->Name();
        World::Get().RemoveScene(*scene);
        Scenes::Get().Unloaded.Emit(name);
    }
}

Ref<Scene> Activate(const Template& source, SceneMode mode)
{
    World& world = World::Get();
    if (mode == SceneMode::Single) {
        const std::vector<Scene*> open = world.Scenes();
        // A copy of the list, last scene first, since each removal changes the world's own list.
        for (const Ref<Scene>& scene : std::vector<Ref<Scene>>(open.rbegin(), open.rend())) {
            Remove(scene);
        }
    }
    const Ref<Scene> scene = world.AddScene(source.Name());
    scene->Populate(source);
    // Hooks that run while the scene is filled may remove it again, and then there is nothing to
    // announce.
    if (scene) {
        Scenes::Get().Loaded.Emit(*scene, mode);
    }
    return scene;
}

}  // namespace

SceneHandle Scenes::Load(std::string_view name, SceneMode mode, Activation activation)
{
    // The template is read before the old scene goes, so the assets that both use stay loaded.
    const auto step = [mode, source = std::shared_ptr<Template>()](Operation& load) mutable {
        // Kept in the closure between calls, so a held load reads its template once.
        source = source ? source : Assets::Load<Template>(load.Name);
        if (!source) {
            return load.Fail("The scene did not load");
        }
        load.Progress = ReadyProgress;
        // While held, the step returns unfinished and is called again next frame, with progress
        // staying at 0.9.
        if (!load.IsHeld) {
            load.Succeed(Activate(*source, mode));
        }
    };
    const AssetLocation* location = AssetStore::Get().GetCatalogue().FindScene(name);
    const Handle load = LoadQueue::Get().Start(location ? location->Address : std::string(name), step);
    // Early enough, because `Start` queues the step without running it.
    load.GetOperation()->IsHeld = activation == Activation::Held;
    return SceneHandle(load);
}

void Scenes::AllowActivation(const Handle& load)
{
    if (Operation* operation = load.GetOperation()) {
        operation->IsHeld = false;
    }
}

Handle Scenes::Unload(Scene& scene)
{
    return LoadQueue::Get().Start(scene.Name(), [target = Ref(&scene)](Operation& unload) {
        Remove(target);
        unload.Succeed(true);
    });
}

Handle Scenes::Unload(const Handle& load)
{
    // Read before the release, which may let go of the result.
    const Ref<Scene> scene = SceneHandle(load).Result();
    load.Release();
    return scene ? Unload(*scene) : Handle();
}

Scene& Scenes::Active()
{
    return World::Get().ActiveScene();
}

void Scenes::SetActive(Scene& scene)
{
    World::Get().SetActiveScene(scene);
}

}  // namespace Velmora
