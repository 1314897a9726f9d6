// Runs the city view from the base scene: the camera, the taps, the buttons, and whichever landscape lies on top.
#pragma once

#include "engine/assets/Scenes.h"
#include "engine/scene/Node.h"

namespace Velmora::Script::Utils {
class AssetRefsList_SO;
class CachedAddressableMgr;
class LabelInput;
class TouchCameraScaler;
class TouchDragger;
}  // namespace Velmora::Script::Utils

namespace Velmora {

class BuildCard;
class Building;
class Camera;
class Label;
class ParticleSystem;
struct Finger;

class BuildController final : public Component {
public:
    static void Describe(TypeBuilder<BuildController>& type);

    /// Null outside the city.
    static BuildController* Current() { return s_current.Get(); }
    /// Holds what the base scene preloads.
    static Script::Utils::CachedAddressableMgr& AssetCache();

    Node& ScreenCanvas() const { return *_screenCanvas; }
    Node& WorldCanvas() const { return *_worldCanvas; }
    Node* BuildingCanvas() const { return _buildingCanvas.Get(); }

    // The landscape and its buildings.

    /// Throws `ContentError` for a scene that lacks its outline or its tile map.
    void RefreshAfterAdditiveLoaded(const SceneHandle& handle);
    /// In the order of their ids. They are empty from the moment their scene is unloaded.
    const std::vector<Ref<Building>>& Buildings() const { return _buildings; }
    /// Picks the building that the player should work on next and, if asked, has every building show its state.
    void RefreshBuildings(bool isRefreshBuildingStateShow);
    void RefreshCurrentBuilding() { RefreshBuildings(false); }
    /// A merge with the server's copy may have built, or built further, what the landscape shows.
    void ShowMergedProgress();
    void PlayUpgradeParticle(Vec3 position);

    /// While it is set, only what is free answers a tap.
    bool IsTutorialing() const { return _isTutorialing; }
    void SetIsTutorialing(bool isTutorial) { _isTutorialing = isTutorial; }
    void SetIsTutorialAndState(bool isTutorial);

    // The camera and the fingers.

    Node& VCamera() const { return *_vCamera; }
    bool EnableCameraOperation() const { return _enableCameraOperation; }
    /// Dragging and zooming.
    void SetEnableCameraOperation(bool isEnabled);
    void GoToCurrentBuilding(bool isDoMove);
    void Test() { GoToCurrentBuilding(true); }
    void OnFinger(const Finger& finger);
    static bool IsTouchOnUI();

    // Panels and buttons.

    /// Null until the first tap.
    BuildCard* CurrentBuildCard() const { return _currentCard.Get(); }
    void SetCurrentCard(Building& building);
    void ShowCompletedBlockPanel(int cityId);
    void ShowCompletedCityPanel(int cityId);

    void OnSettingClicked();
    void OnSceneListClicked();
    void AsyncSwitchToCityAdditiveScene_Next();
    void AsyncSwitchToCityAdditiveScene_Previous();

    void OnExitClicked();
    /// The way back to the puzzle has begun, and no other trip may start.
    bool IsLeaving() const { return _isLeaving; }
    void UnLoadRes();
    static void UnLoadCity();

    std::shared_ptr<Script::Utils::AssetRefsList_SO> PreLoadAAResList;
    /// A developer's panel, hidden at the start. Unless authored it is "DebugCanvas/Root", if there is one.
    Ref<Node> DebugCanvas;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void FindInterface();
    Routine AcceptTapsSoon();
    void CheckTutorial();
    void AdoptCard(BuildCard& card);

    void RefreshCamera(bool isForce);
    Camera* FindCamera() const;
    /// Where the camera stands when it looks at the building.
    Vec3 CameraPositionOver(const Building& building) const;

    static inline Ref<BuildController> s_current;

    Ref<Node> _screenCanvas;
    Ref<Node> _worldCanvas;
    Ref<Node> _particle;
    Ref<Node> _buttons;
    Ref<Label> _indicator;
    Ref<Script::Utils::LabelInput> _currentCityIndex;
    std::vector<Ref<ParticleSystem>> _upgradeParticles;
    Ref<BuildCard> _currentCard;
    InstanceHandle _cardLoad;

    Ref<Camera> _mainCamera;
    Ref<Node> _vCamera;
    Ref<Script::Utils::TouchDragger> _dragger;
    Ref<Script::Utils::TouchCameraScaler> _scaler;

    Ref<Node> _buildingCanvas;
    std::vector<Ref<Building>> _buildings;
    Ref<Building> _currentBuilding;

    bool _isTutorialing = true;
    bool _enableCameraOperation = true;
    bool _loadCompleted = false;
    bool _isLeaving = false;
};

}  // namespace Velmora
