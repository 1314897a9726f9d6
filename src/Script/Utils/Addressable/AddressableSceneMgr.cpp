/*
 * Keeps two records of the scenes it loads: a cache of handles by address, which also does the
 * unloading, and `_additive`, which lists the additive loads alone. A single load starts both
 * afresh, an additive load is entered in both, and releasing an additive address takes it out of
 * both. Transitions do not touch these records. `AsyncDoTransition` puts a new overlay under a
 * canvas that outlives scene loads, so one overlay can cover the screen before a load and another
 * reveal the result.
 */
#include "Script/Utils/Addressable/AddressableSceneMgr.h"

#include "Script/Utils/Addressable/AsyncOperationHandleExtention.h"
#include "Script/Utils/Addressable/CachedLabelPathsMgr.h"
#include "Script/Utils/Extention/ExtentionHelper.Objects.h"

namespace Velmora {
class BuildManager;
}

namespace Velmora::Script::Utils {

namespace {

Node& InstantiateOrThrow(const std::string& path, Node& parent)
{
    Node* copy = CachedAddressableMgr::Ins<AddressableSceneMgr>().SyncInstantiate(path, &parent);
    return copy ? *copy : throw ContentError("there is no template " + path);
}

/// Runs on the overlay itself, so it ends if a later transition destroys that.
Routine Perform(Node* overlay, ETransitionType type)
{
    co_await overlay->Require<ITransitionPerformer>().AsyncDoTransition(type);
    // `In` has revealed the scene, so its overlay has no further use. After `Out` the overlay must
    // stay as the cover until the next transition replaces it.
    if (type == ETransitionType::In) {
        overlay->Destroy();
    }
}

}  // namespace

Node& AddressableSceneMgr::S_GoSceneRoot_IndestructibleScene()
{
    static Ref<Node> root;
    if (!root) {
        root = Node::Create(std::string(C_Str_Indestructible_SceneRoot));
        root->KeepAcrossScenes();
    }
    return *root;
}

Node& AddressableSceneMgr::S_GlobalOverlayCanvas()
{
    static Ref<Node> canvas;
    if (!canvas) {
        // Being a child of the indestructible root is what carries the canvas through scene loads;
        // it is not marked to be kept itself.
        canvas = InstantiateOrThrow(std::string(OverlayCanvasPath), S_GoSceneRoot_IndestructibleScene());
        canvas->SetActive(true);
    }
    return *canvas;
}

Node* AddressableSceneMgr::GetSceneRoot(const SceneHandle& handle)
{
    const Ref<Scene> scene = handle.Result();
    return scene ? ExtentionHelper::SafeGetAt(scene->Roots(), 0) : nullptr;
}

std::string AddressableSceneMgr::GetPathLabelCity(std::string_view citySceneName)
{
    return CachedLabelPathsMgr::Ins<BuildManager>().GetLoadedPath("city", citySceneName);
}

void AddressableSceneMgr::CacheAfterCreation(DicWrapperListAsyncOperationHandle& handles)
{
    // Removing an address unloads its scenes. Clearing only forgets them, since a single load replaces them anyway.
    handles.IsTryReleaseValWhenClear = false;
    handles.FuncReleaseValueListItem = [](const std::string&, const Handle& load) {
        Scenes::Unload(load);
        return true;
    };
}

SceneHandle AddressableSceneMgr::AsyncLoad_Scene(const std::string& path, SceneMode mode, Activation activation,
                                                 bool isAllowSameSceneLoad, Completed completed)
{
    // The flag means a reload for a single scene and a further copy for an additive one. A refusal
    // differs too: the first gives the current handle, the second a handle that is not valid.
    return mode == SceneMode::Single
               ? AsyncLoad_SceneSingle(path, activation, std::move(completed), isAllowSameSceneLoad)
               : AsyncLoad_SceneAdditive(path, activation, std::move(completed), isAllowSameSceneLoad);
}

SceneHandle AddressableSceneMgr::AsyncLoad_SceneSingle(const std::string& path, Activation activation,
                                                       Completed completed, bool isAllowSameSceneReload)
{
    if (path.empty()) {
        return {};
    }
    // A single load clears the cache and then enters its own handle, so the current scene comes
    // first in the list of its address. The check also needs a result: a current load that has
    // brought no scene does not count, and the address is loaded again.
    if (_curSceneHandle.Result() && _curSceneHandle == CacheIns().GetFirstHandle(path)) {
        if (!isAllowSameSceneReload) {
            return _curSceneHandle;
        }
        Scenes::Unload(_curSceneHandle);
    }
    _curSceneHandle = Scenes::Load(path, SceneMode::Single, activation);
    AsyncOperationHandleExtention::AddCompleted(_curSceneHandle, std::move(completed));
    // Clearing has to come before `AddHandle`, or the new load would be forgotten along with the
    // old ones.
    CacheIns().ClearAllHandles();
    _additive.Clear();
    CacheIns().AddHandle(path, _curSceneHandle);
    return _curSceneHandle;
}

SceneHandle AddressableSceneMgr::AsyncLoad_SceneAdditive(const std::string& path, Activation activation,
                                                         Completed completed, bool isAllowSameSceneMultipleLoad)
{
    if (path.empty() || (!isAllowSameSceneMultipleLoad && _additive.Contains(path))) {
        return {};
    }
    const SceneHandle load = Scenes::Load(path, SceneMode::Additive, activation);
    AsyncOperationHandleExtention::AddCompleted(load, std::move(completed));
    CacheIns().AddHandle(path, load);
    // Kept in step with the cache from the start of the load, so a repeat is refused even while
    // the first is still running. Two permitted loads of one address share a list, and releasing
    // the address unloads both.
    _additive[path].push_back(load);
    return load;
}

SceneHandle AddressableSceneMgr::AsyncLoad_SceneAdditiveSole(const std::string& path, Activation activation,
                                                             Completed completed)
{
    ReleaseAllAdditiveScenes();
    return AsyncLoad_SceneAdditive(path, activation, std::move(completed));
}

void AddressableSceneMgr::ReleaseAllAdditiveScenes()
{
    // The list is emptied before the first unload, and the loop runs over the old contents.
    // Clearing the cache instead would forget the scenes without unloading them, and the current
    // single scene with them.
    for (const auto& [path, loads] : std::exchange(_additive, {})) {
        CacheIns().ReleaseHandle(path);
    }
}

bool AddressableSceneMgr::ReleaseAdditiveScenes(const std::string& path)
{
    return CacheIns().ReleaseHandle(path) && _additive.Remove(path);
}

Scene* AddressableSceneMgr::GetFirstLoadedScene(const std::string& path)
{
    return SceneHandle(CacheIns().GetFirstLoadedHandle(path)).Result().Get();
}

Scene* AddressableSceneMgr::GetFirstAdditiveScene()
{
    return _additive.Count() > 0 ? GetFirstLoadedScene(_additive.KeyAt(0)) : nullptr;
}

RoutineHandle AddressableSceneMgr::AsyncDoTransition(const std::string& templatePath, ETransitionType type)
{
    Node& overlay = InstantiateOrThrow(templatePath, S_GlobalOverlayCanvas());
    auto& performer = dynamic_cast<Component&>(overlay.Require<ITransitionPerformer>());
    // The new overlay and its performer are obtained first, so if either throws, the earlier
    // overlays are still there. Both earlier ones go whatever the type, which is how an `In`
    // removes the cover that an `Out` left.
    ExtentionHelper::DestroyRelativeGo(_inPerformer);
    ExtentionHelper::DestroyRelativeGo(_outPerformer);
    (type == ETransitionType::In ? _inPerformer : _outPerformer) = performer;
    overlay.SetActive(true);
    return performer.StartRoutine(Perform(&overlay, type));
}

void AddressableSceneMgr::DoTransition(Node& overlay, ETransitionType type)
{
    overlay.SetActive(true);
    overlay.Require<ITransitionPerformer>().DoTransition(type);
}

}  // namespace Velmora::Script::Utils
