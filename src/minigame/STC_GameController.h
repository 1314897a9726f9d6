// Runs the mini-game's scene: the intro, taps into punches, and the end when the car is done for.
#pragma once

#include "engine/assets/Handle.h"
#include "engine/scene/Node.h"
#include "minigame/STC_GameData.h"

#include <map>

namespace Velmora {

class UISpriteAnim;

namespace STC {

class STC_CameraController;
class STC_CarController;
class STC_PlayerController;

class STC_GameController final : public Component {
public:
    static constexpr std::string_view SCENE_NAME = "SmashCar";

    static void Describe(TypeBuilder<STC_GameController>& type);

    /// Null outside the mini-game.
    static STC_GameController* Current() { return s_current.Get(); }

    const STC_GameData& Data() const { return _data; }
    Node& GameRoot();
    bool IsGameOver() const { return _isGameOver; }
    /// From the end of the intro.
    bool IsTouchable() const { return _isTouchable; }

    /// Loads at once, and keeps the asset for as long as the scene lasts. Empty when that fails.
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view name)
    {
        return std::dynamic_pointer_cast<T>(GetAnyAsset(name));
    }

    /// Null when there is no such template.
    Node* InstantiateAsset(std::string_view name, Node* parent);

    /// Position 1 or 2.
    void MovePlayerTo(int index);
    /// A tap, on the button or beside it. Counts even when the boxer is too busy to answer it.
    void OnHitButtonClick();
    void GameEnd();
    /// Back to the start, but for the parts that have broken off.
    void Restore();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::shared_ptr<Asset> GetAnyAsset(std::string_view name);
    Routine PlayIntro();
    void HitButtonTextDown();
    void HitButtonTextUp();
    void OnCarUnderAttacked();
    void HideHitButton();
    Routine ShowDialog();

    static inline Ref<STC_GameController> s_current;

    STC_GameData _data;
    std::map<std::string, Handle, std::less<>> _handles;

    Ref<Node> _gameRoot;
    Ref<Node> _gameCanvasTf;
    Ref<Node> _hitBtnTransform;
    Ref<Node> _hitBtnTextTransform;
    Ref<UISpriteAnim> _handAnim;
    Ref<STC_CameraController> _cameraController;
    Ref<STC_PlayerController> _player;
    Ref<STC_CarController> _car;

    bool _isGameOver = false;
    bool _isTouchable = false;
    float _startTime = 0;
    int _clickCount = 0;
};

}  // namespace STC
}  // namespace Velmora
