// Leads through the first levels: a hand shows which car to swipe and where, and in the very first the assistant talks.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "game/tutorial/TutorialMap.h"

#include <optional>

namespace Velmora {

class Assistant;
class CarController;
class GameController;
class UISpriteAnim;

class TutorialController final : public Component {
public:
    void InitTutorialPanel(const Puzzle& puzzle, const std::vector<Ref<CarController>>& cars);

private:
    /// A car that drives off is destroyed, so its record is kept beside it.
    struct WatchedCar {
        Ref<CarController> Car;
        CarData Data;

        bool HasLeft() const;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void ShowAssistant(Node& assistant);
    void ShowHand(Node& hand);
    void SetCurrentCar();
    void MoveTutorialHand(Orientation direction);
    /// At that share of the way from one end of the swipe to the other.
    void PlaceHand(float progress);
    void HideHand();
    void CheckCars();
    void PraiseFirstCar();

    Ref<GameController> _gameController;
    std::optional<TutorialMap> _placeholderMap;
    std::vector<WatchedCar> _cars;
    Ref<CarController> _currentCar;

    Ref<UISpriteAnim> _hand;
    TweenHandle _sequence;
    Vec3 _swipeFrom{0};
    Vec3 _swipeTo{0};
    float _swipeProgress = 0;
    /// The hand is showing, and the cars are being watched.
    bool _isPlay = false;

    Ref<Assistant> _assistant;
    bool _isDriveFirstCar = false;
};

}  // namespace Velmora
