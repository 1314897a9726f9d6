/*
 * Walks a new player through one purchase with a pointing hand, a talking assistant and a button
 * that leads out. The three are loaded separately under the city's screen canvas, and each is
 * stored when its load calls back. The hand starts on the free building, moves to the card once
 * that has opened, and then to the way out once the building is bought. Both moves are sequences
 * that fade the hand out, place it through PointAt while it can't be seen, and fade it in again.
 */
#include "city/controller/BuildTutorial.h"

#include "city/controller/BuildController.h"
#include "city/panels/BuildCard.h"
#include "core/scenes/Utils.h"
#include "core/ui/panels/Panel.h"
#include "core/visual/UISpriteAnim.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "hud/assistant/Assistant.h"
#include "hud/assistant/DoneHand.h"

namespace Velmora {

namespace {

// A fixed local position on the canvas, which fits because the controller has already centred the
// camera on the free building.
constexpr Vec3 HandOnBuilding{70, 10, 0};
// Added to the button's local position, which works because hand and button are both loaded under
// the same canvas.
constexpr Vec3 HandFromGoButton{209, -90, 0};
constexpr float HandFrameTime = 0.1f;
constexpr float HandRest = 0.5f;
constexpr float FadeTime = 0.1f;

}  // namespace

// Guard wraps the callback because the load may end after the tutorial is gone, and the callbacks
// write to its members.
template <class T>
void BuildTutorial::Load(std::string_view address, std::function<void(T&)> prepare)
{
    Panel::Open<T>(address, &BuildController::Current()->ScreenCanvas(), Guard(std::move(prepare)));
}

void BuildTutorial::OnCreate()
{
    LoadInitAssistant();
    LoadInitGoBtn();
    Screen::Get().Refitted.Connect(this, [this] {
        // `_handPlace` is empty until the first PointAt. Until then a change of screen leaves the
        // hand where LoadInitHand put it.
        if (_hand && _handPlace) {
            _hand->GetNode().SetLocalPosition(_handPlace());
        }
    });
}

void BuildTutorial::LoadInitAssistant()
{
    Load<Assistant>(Assistant::PATH, [this](Assistant& assistant) {
        _assistant = assistant;
        assistant.PlayInitAnimOnLrStructure("Build-Tutorial1");
    });
}

void BuildTutorial::LoadInitGoBtn()
{
    Load<Button>(GoButtonPath, [this](Button& button) {
        button.Clicked.Connect(BuildController::Current(), &BuildController::OnExitClicked);
        _goOutBtn = button.GetNode();
        // Stays hidden until PlayClickUpgradeAnim brings it in.
        _goOutBtn->SetActive(false);
    });
}

void BuildTutorial::LoadInitHand()
{
    Load<UISpriteAnim>(DoneHand::PATH, [this](UISpriteAnim& hand) {
        _hand = hand;
        hand.InitSprites(Utils::GetHandsSprites(GetNode()), false, true, HandFrameTime, HandRest);
        hand.GetNode().SetLocalPosition(HandOnBuilding);
        hand.Play();
    });
}

void BuildTutorial::UpdateAssistantSiblingIndex()
{
    _assistant->GetNode().SetAsLastSibling();
}

// The hand is invisible after 0.1 s, is moved at 0.3 s, and is back and playing at 0.55 s.
void BuildTutorial::PlayClickBuildAnim()
{
    const auto pointAtCard = [this] {
        PointAt(
            [this] {
                // The card is asked for each time the place is needed, so the hand follows it
                // after a change of screen. With no card, the hand stays where it is.
                const BuildCard* card = BuildController::Current()->CurrentBuildCard();
                const Node& hand = _hand->GetNode();
                return card ? Utils::ConvertLocPosToLocPos(card->GetTutorialHandTf(), *hand.Parent())
                            : hand.LocalPosition();
            },
            "Build-Tutorial2");
    };
    _sequence = Sequence(this)
                    .Append(Tweens::Fade(_hand->GetImage(), 0, FadeTime))
                    .Pause(0.2f)
                    .Call(pointAtCard)
                    .Pause(0.15f)
                    .Append(Tweens::Fade(_hand->GetImage(), 1, FadeTime))
                    .Call([this] { _hand->Play(); })
                    .Play();
}

void BuildTutorial::PlayClickUpgradeAnim()
{
    CanvasGroup& goGroup = _goOutBtn->GetOrAdd<CanvasGroup>();
    // Made transparent before it is activated, so that the button fades in rather than popping up.
    goGroup.SetAlpha(0);
    const auto offerWayOut = [this] {
        Utils::PlayButtonLoopBreathAnim(*this, *_goOutBtn);
        _hand->Play();
    };
    // The earlier sequence may still be fading the same hand, and two at once would fight over its
    // alpha.
    _sequence.Kill();
    _sequence = Sequence(this)
                    .Append(Tweens::Fade(_hand->GetImage(), 0, FadeTime))
                    .Call([this] {
                        PointAt(
                            [this] {
                                // With the button at (0, -300), the hand goes to (209, -390).
                                return _goOutBtn ? _goOutBtn->LocalPosition() + HandFromGoButton
                                                 : _hand->GetNode().LocalPosition();
                            },
                            "Build-Tutorial3");
                    })
                    .Pause(0.6f)
                    // The button comes in with the hand that points at it.
                    .Call([this] { _goOutBtn->SetActive(true); })
                    .Append(Tweens::Fade(_hand->GetImage(), 1, FadeTime))
                    .Join(Tweens::Fade(goGroup, 1, FadeTime))
                    .Call(offerWayOut)
                    .Play();
}

void BuildTutorial::PointAt(std::function<Vec3()> place, std::string_view key)
{
    // Kept as a function, not as a position, so that the Refitted handler can work it out anew.
    _handPlace = std::move(place);
    _hand->ResetAnim();
    _hand->GetNode().SetLocalPosition(_handPlace());
    // Over the card, and under the assistant.
    _hand->GetNode().SetAsLastSibling();
    UpdateAssistantSiblingIndex();
    // The new line appears only when the old bubble has gone. `key` is a view that is read by
    // then, so it must outlive this call, as the literals passed here do.
    _assistant->PlayPopOutDialogAnim(Guard([this, key] { _assistant->PlayPopInDialogAnim(key); }));
}

}  // namespace Velmora
