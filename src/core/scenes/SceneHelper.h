// Loads scenes by address, with the choice of loading now and activating later.
#pragma once

#include "engine/assets/Scenes.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Every load replaces the open scenes. The callbacks may be empty.
class SceneHelper final : public Component {
public:
    using Callback = std::function<void(bool isOk)>;

    /// Made at first use, and kept across scenes.
    static SceneHelper& Instance();

    static void LoadScene(std::string_view name, Callback callback = {});
    static void ReloadScene();

    static void LoadSceneWaittingForActive(std::string_view name);
    /// For the latest load.
    static void AllowSceneActivation(Callback callback = {});

    /// Behind the closing transition. It calls back only when the load fails.
    static void LoadSceneWithAnim(std::string_view name, Callback callback = {});
    static void ReloadSceneWithAnim();

private:
    Routine Activate(SceneHandle load, Callback callback);
    Routine ActivateWhenCovered(SceneHandle load, Callback callback);

    static inline Ref<SceneHelper> s_instance;

    SceneHandle _loadingSceneHandle;
};

}  // namespace Velmora
