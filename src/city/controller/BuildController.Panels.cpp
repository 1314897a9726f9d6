// The city's buttons, and the panels that open over it.
#include "city/controller/BuildController.h"

#include "Script/Utils/Extention/ExtentionHelper.Objects.h"
#include "city/BuildManager.h"
#include "city/buildings/Building.h"
#include "city/controller/BuildTutorial.h"
#include "city/list/ScenePanel.h"
#include "city/panels/BuildCard.h"
#include "city/panels/CompletedBlockPanel.h"
#include "city/panels/CompletedCityPanel.h"
#include "core/scenes/Utils.h"
#include "core/settings/SettingPanel.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace Velmora {

namespace {

// The panel's type supplies the path as well. The id is captured by value, since the callback may
// run after this function has returned; it must belong to a known city, as the config is
// dereferenced.
template <class Completed>
void ShowCompleted(int cityId, Node& canvas)
{
    Panel::Open<Completed>(Completed::PATH, &canvas,
                           [cityId](Completed& panel) { panel.Init(*BuildManager::GetCityConfigById(cityId)); });
}

}  // namespace

// The screen canvas has to be found before the indicator and the buttons, which are looked up
// below it.
void BuildController::FindInterface()
{
    Node& scene = GetNode().GetScene()->Holder();
    _worldCanvas = scene.Require("UIPart/WorldCanvas");
    _particle = _worldCanvas->Require("Particle");
    _screenCanvas = scene.Require("UIPart/ScreenCanvas");
    Utils::SetCurrentUiCanvas(_screenCanvas.Get());
    _indicator = _screenCanvas->Require<Label>("Hud/IndicatorBg/Indicator");

    _buttons = _screenCanvas->Require("Hud/Buttons");
    ButtonExtensions::Bind(*_buttons, "ExitBtn", this, &BuildController::OnExitClicked);
    ButtonExtensions::Bind(*_buttons, "SettingBtn", this, &BuildController::OnSettingClicked);
    ButtonExtensions::Bind(*_buttons, "SceneListBtn", this, &BuildController::OnSceneListClicked);

    // A canvas that is already set is kept; otherwise it is searched for, and a scene may do
    // without one.
    if (!DebugCanvas) {
        DebugCanvas = scene.Find("DebugCanvas/Root");
    }
    Toolkit::ExtentionHelper::TrySetActive(DebugCanvas, false);
}

// An open card is reused for the tapped building. With none open, the tap starts loading one, and
// further taps are dropped until that load is done.
void BuildController::SetCurrentCard(Building& building)
{
    if (_currentCard) {
        _currentCard->PlayFadeInAnim();
        _currentCard->InitBuyCard(building);
    } else if (_cardLoad.IsDone()) {
        // The building is held as a `Ref`, so that the callback can tell if it has gone while the
        // card was loading. `AdoptCard` sets `_currentCard` first, and the second call to
        // `SetCurrentCard` therefore takes the branch above and does not load again.
        const auto onLoaded = [this, tapped = Ref(building)](BuildCard& card) {
            AdoptCard(card);
            if (tapped) {
                SetCurrentCard(*tapped);
            }
        };
        // `Guard` ties the callback to this controller, which the lambda uses through `this`.
        _cardLoad = Panel::Open<BuildCard>(BuildCard::PATH, _screenCanvas.Get(), Guard(onLoaded));
    }
}

void BuildController::AdoptCard(BuildCard& card)
{
    _currentCard = card;
    // Outside the tutorial the card stays unconnected, even if the tutorial component is present.
    if (auto* tutorial = GetNode().Get<BuildTutorial>(); tutorial && _isTutorialing) {
        tutorial->UpdateAssistantSiblingIndex();
        card.OnUpgradePlayTutorialAnimEvent.Connect(tutorial, &BuildTutorial::PlayClickBuildAnim);
        card.OnTutorialClickUpgrade.Connect(tutorial, &BuildTutorial::PlayClickUpgradeAnim);
    }
}

void BuildController::ShowCompletedBlockPanel(int cityId)
{
    ShowCompleted<CompletedBlockPanel>(cityId, *_screenCanvas);
}

void BuildController::ShowCompletedCityPanel(int cityId)
{
    ShowCompleted<CompletedCityPanel>(cityId, *_screenCanvas);
}

void BuildController::OnSettingClicked()
{
    Panel::Open(SettingPanel::PATH, _screenCanvas.Get());
}

void BuildController::OnSceneListClicked()
{
    Panel::Open(ScenePanel::PATH, _screenCanvas.Get());
}

}  // namespace Velmora
