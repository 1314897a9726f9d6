/*
 * Shows the player which car to move, with a hand that swipes beside it over and over. The hand
 * and the assistant load asynchronously, and the hand's arrival starts the lesson by picking the
 * first car that can move. From then on each update looks for cars that have left, frees their
 * places in the map and, if the shown car was among them, points at another. When the park is
 * empty, the hand and the assistant go away.
 */
#include "game/tutorial/TutorialController.h"

#include "core/assets/AddressableUtils.h"
#include "core/scenes/Utils.h"
#include "core/ui/controls/GraphicExtensions.h"
#include "core/visual/UISpriteAnim.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/cars/CarController.h"
#include "game/controller/GameController.h"
#include "hud/assistant/Assistant.h"
#include "platform/base/Log.h"

namespace Velmora {

namespace {

constexpr std::string_view AssistantPath = "Lot/Prefab/Assistant.prefab";
constexpr std::string_view HandPath = "Lot/Prefab/DoneHand.prefab";

constexpr float FrameDuration = 0.05f;
constexpr float HandHeight = 2.2f;
constexpr float RaisedScale = 1.1f;
constexpr float PressedScale = 0.7f;
constexpr float FadeDuration = 0.2f;
constexpr float PressDuration = 0.4f;
constexpr float SwipeDuration = 0.8f;

}  // namespace

// A destroyed car leaves an empty reference and counts as gone, just like one that has reached the
// road.
bool TutorialController::WatchedCar::HasLeft() const
{
    return !Car || Car->IsOnRoad();
}

void TutorialController::OnCreate()
{
    _gameController = GameController::Current();
    Screen::Get().Refitted.Connect(this, [this] {
        // _isPlay is set only once the hand has loaded, so this also keeps PlaceHand from using a
        // missing hand.
        if (_isPlay) {
            PlaceHand(_swipeProgress);
        }
    });
}

void TutorialController::InitTutorialPanel(const Puzzle& puzzle, const std::vector<Ref<CarController>>& cars)
{
    _placeholderMap.emplace(puzzle);
    for (const Ref<CarController>& car : cars) {
        // The data is kept beside the reference because CheckCars still needs it when the car
        // itself no longer exists.
        _cars.push_back({car, car->Data()});
    }

    const auto load = [this](std::string_view address, void (TutorialController::*show)(Node&)) {
        // The load ends after this function has returned, so `show` is captured by value. A failed
        // load gives no node, and that part of the lesson is left out.
        AddressableUtils::AsyncLoadAsSceneObject(address, &_gameController->GameCanvas())
            .OnCompleted(this, [this, show](const InstanceHandle& done) {
                if (const Ref<Node> node = done.Result()) {
                    // Under the transition, and under any panel that opens.
                    node->SetSiblingIndex(0);
                    (this->*show)(*node);
                }
            });
    };
    // Only the first puzzle has the assistant, so code that uses _assistant has to test it.
    if (puzzle.Index.Index < 1) {
        load(AssistantPath, &TutorialController::ShowAssistant);
    }
    load(HandPath, &TutorialController::ShowHand);
}

void TutorialController::ShowAssistant(Node& assistant)
{
    _assistant = assistant.Require<Assistant>();
    _assistant->PlayInitAnimOnLrStructure("Tutorial-Assistant2");
}

void TutorialController::ShowHand(Node& hand)
{
    _hand = hand.Require<UISpriteAnim>();
    _hand->InitSprites(Utils::GetHandsSprites(GetNode()), false, false, FrameDuration, 0);
    // The sequence begins with a fade to 1, so the hand must be transparent before a car is
    // chosen.
    HideHand();
    SetCurrentCar();
}

// Takes the first car in the list's order that the map says can move. Callers hide the hand first,
// so if there is none it stays hidden and only the error is logged.
void TutorialController::SetCurrentCar()
{
    for (const WatchedCar& watched : _cars) {
        const Orientation direction = _placeholderMap->GetMoveOritention(watched.Data);
        if (watched.Car && direction != Orientation::Unknown) {
            _currentCar = watched.Car;
            MoveTutorialHand(direction);
            return;
        }
    }
    Log::Error("Having no car can move");
}

void TutorialController::MoveTutorialHand(Orientation direction)
{
    const CarData& car = _currentCar->Data();
    // The hand runs alongside the car and not over it: to the right of a vertical one, and on the
    // side against Forward for the others.
    const Vec3 beside = _currentCar->GetNode().Position() + (car.IsVertical() ? Axis::Right : -Axis::Forward);
    _swipeFrom = {beside.x, HandHeight, beside.z};
    _swipeTo = _swipeFrom + OrientationExtensions::Vector(direction) * CarTypeExtension::Size(car.Type).y;

    Node& hand = _hand->GetNode();
    // Restores position, scale and sprite frames, both before the first round and at the end of
    // each, when the hand has faded out.
    const auto raise = [this] {
        PlaceHand(0);
        _hand->GetNode().SetLocalScale(RaisedScale);
        _hand->ResetAnim();
    };
    raise();
    _isPlay = true;
    // The old handle is overwritten, not killed, so HideHand must have run before. In a round the
    // fade in lasts until 0.2 s, the pause until 0.6, the swipe until 1.4 and the fade out until
    // 1.6. The inserted press runs from 0 to 0.4, so the hand is down before it moves.
    _sequence =
        Sequence(this)
            .Append(Tweens::Fade(_hand->GetImage(), 1, FadeDuration))
            .Call([this] { _hand->Play(); })
            .Pause(PressDuration)
            .Append(Tweens::Value(
                hand, [] { return 0.0f; }, [this](float progress) { PlaceHand(progress); }, 1.0f, SwipeDuration))
            .Append(Tweens::Fade(_hand->GetImage(), 0, FadeDuration))
            .Call(raise)
            .Insert(0, Tweens::Scale(hand, PressedScale, PressDuration))
            .Loops(Tween::Forever)
            .Play();
}

/// Both ends are found on the screen anew each time, since the camera is fitted again when the screen changes.
void TutorialController::PlaceHand(float progress)
{
    // Remembered so that a change of screen can put the hand back at the same point of its swipe.
    _swipeProgress = progress;
    const Node& parent = *_hand->GetNode().Parent();
    _hand->GetNode().SetLocalPosition(Lerp(Utils::ConvertWorldPosToUIPos(_swipeFrom, parent),
                                           Utils::ConvertWorldPosToUIPos(_swipeTo, parent), progress));
}

void TutorialController::HideHand()
{
    _isPlay = false;
    // The sequence is killed before the alpha is set, or its running fade could make the hand
    // visible again.
    _sequence.Kill();
    ImageExtensions::SetAlpha(_hand->GetImage(), 0);
}

void TutorialController::OnUpdate()
{
    if (!_isPlay) {
        return;
    }
    if (_gameController->NumOfCarsInPark() > 0) {
        CheckCars();
        return;
    }
    // Reached once, when the last car has left the park: HideHand clears _isPlay, and later
    // updates return at the top.
    HideHand();
    if (_assistant) {
        _assistant->Fadeout();
    }
}

void TutorialController::CheckCars()
{
    // Handles one car per update. If two leave together, the second is found on the next one.
    const auto gone = std::ranges::find_if(_cars, &WatchedCar::HasLeft);
    if (gone == _cars.end()) {
        return;
    }
    // Compared before the erase, which invalidates `gone`.
    const bool wasShown = gone->Car == _currentCar;
    _placeholderMap->MarkCar(gone->Data, false);
    _cars.erase(gone);
    // Clearing the car that left could also clear a place that another car's data covers, so the
    // remaining cars are marked again.
    for (const WatchedCar& watched : _cars) {
        _placeholderMap->MarkCar(watched.Data, true);
    }

    // If some other car left, the hand goes on with its swipe undisturbed.
    if (wasShown) {
        PraiseFirstCar();
        HideHand();
        SetCurrentCar();
    }
}

void TutorialController::PraiseFirstCar()
{
    // The flag is set only when there is an assistant to speak. If she is still loading when the
    // first shown car leaves, the praise waits for the next one. Her new words come in after the
    // old ones have gone out.
    if (_assistant && !std::exchange(_isDriveFirstCar, true)) {
        _assistant->PlayPopOutDialogAnim(Guard([this] { _assistant->PlayPopInDialogAnim("Tutorial-Assistant3"); }));
    }
}

}  // namespace Velmora
