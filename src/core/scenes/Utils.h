// What every scene needs of the game as a whole: scene changes, the canvas for panels, common assets and decorations.
#pragma once

#include "core/assets/AssetBundleHelper.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <array>

namespace Velmora {

class Camera;
class ClipPlayer;
class Sprite;

namespace Utils {

// Bundles. The city's name is also the label of its assets.
inline constexpr std::string_view COMMONAB_NAME = "common";
inline constexpr std::string_view CARS_NAME = "cars";
inline constexpr std::string_view CITY_NAME = "city";

inline constexpr std::string_view PARKING_SCENE_NAME = "velmora";
/// Every scene of the city has this in its name.
inline constexpr std::string_view CITY_SCENE_NAME = "City";
inline constexpr std::string_view SPLASH_SCENE_NAME = "SplashScene";

// Scenes.

bool IsInGameScene();
bool IsInCityScene();
bool IsInSplashScene();

/// Closes the transition, then replaces every scene. `action` runs just before the change. The new scene's controller
/// opens the transition again with `ShowOutTransitionLoading`.
void LoadSceneAsync(std::string_view sceneName, std::function<void()> action = {});
/// `StartRoutine(Utils::ReloadScene());`
Routine ReloadScene();
/// Drops the level in play and loads the game scene afresh.
void RestartGame();
/// Raised by `RestartGame`, for whoever keeps the level in play across scene loads.
Signal<>& OnRestartGame();
/// Waits until a held scene has only to be activated, or has failed.
Until UntilReadyToActivate(Handle sceneLoad);

// The interface.

/// An active node that the open scene must have. Throws `ContentError` without it.
Node& RequireSceneNode(std::string_view name);

/// The controllers of the game scene and the city name their canvas when they are created.
void SetCurrentUiCanvas(Node* canvas);
/// Where panels, overlays and toasts go: the canvas that was named, else the node "Canvas", else null.
Node* GetCurrentUiCanvas();
Camera* GetCurrentUiCamera();

void ShowInTransitionLoading();
void ShowOutTransitionLoading();
/// Opens a transition that is closed.
void DismissLoading();
/// The driving car, and the spinner. Close either with `Panel::DestroyPanel`.
InstanceHandle ShowLoading();
InstanceHandle ShowNetworkLoading();

// Assets by their short names. Each gives an empty result for what is not there.

template <class T>
std::shared_ptr<T> LoadBundleAs(std::string_view bundleName, std::string_view name)
{
    const std::shared_ptr<AssetBundle> bundle = AssetBundleHelper::Load(bundleName);
    return bundle ? bundle->LoadAsset<T>(name) : nullptr;
}

template <class T>
std::shared_ptr<T> LoadAssetInCommon(std::string_view name)
{
    return LoadBundleAs<T>(COMMONAB_NAME, name);
}

Node* InstantiateFromAb(std::string_view bundleName, std::string_view name, Node* parent, Keep keep = Keep::LocalPose);
Node* InstantiateFromCommonAb(std::string_view name, Node* parent);
void UnLoadAb(std::string_view name);

/// Through the city's caches, which must hold the label's locations.
std::shared_ptr<Asset> LoadBuildRes(std::string_view labelName, std::string_view name);

template <class T>
std::shared_ptr<T> LoadBuildResT(std::string_view labelName, std::string_view name)
{
    return std::dynamic_pointer_cast<T>(LoadBuildRes(labelName, name));
}

template <class T>
std::shared_ptr<T> LoadBuildResTLabelCity(std::string_view name)
{
    return LoadBuildResT<T>(CITY_NAME, name);
}

Node* InstantiateFromAALabelCity(std::string_view name, Node* parent);

// Decorations of the result panels and tutorials.

/// Gets an empty sprite when the load fails, and is not called once `owner` is gone.
using SpriteCallback = std::function<void(std::shared_ptr<Sprite>)>;
void GetRandomSucEmoji(Node& owner, SpriteCallback callback);
void GetRandomFailEmoji(Node& owner, SpriteCallback callback);
std::string GetRandomPraiseWorld();
std::string GetRandomPityWorld();
/// The frames of the pointing hand.
std::vector<std::shared_ptr<Sprite>> GetHandsSprites(Node& owner);
/// A firework and its mirror image.
std::vector<Ref<Node>> CreateDoneParticle(Node* parent);
/// Draws the eye to a button, every few seconds for as long as it lives.
void PlayButtonLoopBreathAnim(Component& owner, Node& button);
/// Turns it about z for ever, once in `duration`.
TweenHandle DoCycleOfRatation(Node& node, float duration);

// Positions and layout.

Vec3 ConvertLocPosToLocPos(const Node& node, const Node& targetParent);
/// The point of an interface node that lies over a point of the world.
Vec3 ConvertWorldPosToUIPos(Vec3 worldPos, const Node& parentRect);
/// The point of the world that lies under an interface node, as far from the camera as `target`.
Vec3 ConverUiPosToWorldPos(const Node& node, const Node& target);
/// In the parent's space, whatever the scale: lower left, upper left, upper right, lower right.
std::array<Vec3, 4> GetUiCornersPosition(const RectTransform& rect);
/// Moves a node that hangs from the top of the screen below the notch.
void SetNotchPos(Node& node);
float GetBottomNotchHeight();
void ForceUpdateLayout(Node& node);

// Curves and rigs.

constexpr Vec3 Bezier(Vec3 p0, Vec3 p1, float t)
{
    return Lerp(p0, p1, t);
}

constexpr Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t)
{
    return Lerp(Bezier(p0, p1, t), Bezier(p1, p2, t), t);
}

constexpr Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    return Lerp(Bezier(p0, p1, p2, t), Bezier(p1, p2, p3, t), t);
}

float GetAngleFromTan(float tan);
/// 0 when the rig has no such clip.
float GetDurationOfSkeletonAnim(const ClipPlayer& rig, std::string_view name);
/// Of the children of the rig's node `slotName`, shows only the one named.
void UseSkeletonToChangeSkinThroughSlot(Node& rig, std::string_view slotName, std::string_view attachmentName);

}  // namespace Utils

}  // namespace Velmora
