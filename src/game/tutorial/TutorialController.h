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
    void HideHand();
    void CheckCars();
    void PraiseFirstCar();

    Ref<GameController> _gameController;
    std::optional<TutorialMap> _placeholderMap;
    std::vector<WatchedCar> _cars;
    Ref<CarController> _currentCar;

    Ref<UISpriteAnim> _hand;
    TweenHandle _sequence;
    /// The hand is showing, and the cars are being watched.
    bool _isPlay = false;

    Ref<Assistant> _assistant;
    bool _isDriveFirstCar = false;
};

}  // namespace Velmora
