// Loads and unloads scenes by address, and plays the overlay transitions around those loads.
#pragma once

#include "Script/Utils/Addressable/CachedAddressableMgr.h"
#include "Script/Utils/Addressable/ITransitionPerformer.h"
#include "engine/assets/Scenes.h"

namespace Velmora::Script::Utils {

/// A load that it refuses gives a handle that is not valid.
class AddressableSceneMgr final : public ExternalSettableCache<DicWrapperListAsyncOperationHandle> {
public:
    using Completed = SceneHandle::Callback;

    static constexpr std::string_view C_Str_SceneRoot = "SceneRoot";
    static constexpr std::string_view C_Str_Indestructible_SceneRoot = "DontDestroyOnLoad_SceneRoot";
    static constexpr std::string_view OverlayCanvasPath = "Common/Prefab/UI/Root_OverLayCanvas.prefab";

    using ExternalSettableCache::ExternalSettableCache;

    template <class Owner = void>
    static AddressableSceneMgr& Ins()
    {
        return FennSingleton<AddressableSceneMgr, Owner>::Instance();
    }

    /// Both outlive scene loads, and are made again if they have been destroyed.
    static Node& S_GoSceneRoot_IndestructibleScene();
    static Node& S_GlobalOverlayCanvas();

    /// The first root of the scene that a load has brought.
    static Node* GetSceneRoot(const SceneHandle& handle);
    /// The address of a city scene by its name, once the city has loaded its label.
    static std::string GetPathLabelCity(std::string_view citySceneName);

    SceneHandle AsyncLoad_Scene(const std::string& path, SceneMode mode, Activation activation = Activation::Allowed,
                                bool isAllowSameSceneLoad = false, Completed completed = {});
    /// Unless it may reload, asking for the current scene gives its handle and does not call back.
    SceneHandle AsyncLoad_SceneSingle(const std::string& path, Activation activation = Activation::Allowed,
                                      Completed completed = {}, bool isAllowSameSceneReload = false);
    SceneHandle AsyncLoad_SceneAdditive(const std::string& path, Activation activation = Activation::Allowed,
                                        Completed completed = {}, bool isAllowSameSceneMultipleLoad = false);
    /// Unloads the other additive scenes first.
    SceneHandle AsyncLoad_SceneAdditiveSole(const std::string& path, Activation activation = Activation::Allowed,
                                            Completed completed = {});

    void ReleaseAllAdditiveScenes();
    bool ReleaseAdditiveScenes(const std::string& path);

    const SceneHandle& CurSceneHandle() const { return _curSceneHandle; }
    const OrderedMap<std::string, std::vector<SceneHandle>>& CacheAdditive() const { return _additive; }
    Scene* GetFirstLoadedScene(const std::string& path);
    Scene* GetFirstAdditiveScene();

    /// Shows a new copy of the overlay template in place of any earlier one, and plays it. Await the result for its
    /// end. Throws `ContentError` unless the template's root has an `ITransitionPerformer`.
    RoutineHandle AsyncDoTransition(const std::string& templatePath, ETransitionType type);
    /// For an overlay that exists already.
    static void DoTransition(Node& overlay, ETransitionType type);
    static void DoTransition_In(Node& overlay) { DoTransition(overlay, ETransitionType::In); }
    static void DoTransition_Out(Node& overlay) { DoTransition(overlay, ETransitionType::Out); }

    Ref<Component> CurInPerformer() const { return _inPerformer; }
    Ref<Component> CurOutPerformer() const { return _outPerformer; }

private:
    void CacheAfterCreation(DicWrapperListAsyncOperationHandle& handles) override;

    SceneHandle _curSceneHandle;
    OrderedMap<std::string, std::vector<SceneHandle>> _additive;
    Ref<Component> _inPerformer;
    Ref<Component> _outPerformer;
};

}  // namespace Velmora::Script::Utils
