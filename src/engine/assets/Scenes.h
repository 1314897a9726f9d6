// Loads and unloads scenes.
#pragma once

#include "engine/assets/Handle.h"
#include "engine/scene/Scene.h"
#include "platform/base/Service.h"

#include <string_view>

namespace Velmora {

/// A single load replaces every scene, and spares only the nodes that are kept across scenes.
enum class SceneMode { Single, Additive };
enum class Activation { Allowed, Held };

/// Its `Name()` is the scene's address.
using SceneHandle = TypedHandle<Ref<Scene>>;

class Scenes final : public Service<Scenes> {
public:
    /// Where a held load stops.
    static constexpr float ReadyProgress = 0.9f;

    /// By name ("City 0") or address. The scene comes in at the start of the next frame, or when the handle is waited
    /// on. A scene that fails to load logs an error and leaves the others as they are.
    static SceneHandle Load(std::string_view name, SceneMode mode = SceneMode::Single,
                            Activation activation = Activation::Allowed);
    static void AllowActivation(const Handle& load);

    /// At the start of the next frame, or when the handle is waited on.
    static Handle Unload(Scene& scene);
    /// Unloads the scene that a load brought, or calls the load off; either way its handle is released.
    static Handle Unload(const Handle& load);

    /// The scene of the last single load, into which new roots go.
    static Scene& Active();
    static void SetActive(Scene& scene);

    /// After the scene's create and enable hooks, before its start hooks.
    Signal<Scene&, SceneMode> Loaded;
    /// With the name of the scene that has gone.
    Signal<const std::string&> Unloaded;
};

}  // namespace Velmora
