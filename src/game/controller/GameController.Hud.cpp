// The buttons, red dots and caption around the car park.
#include "game/controller/GameController.h"

#include "city/BuildManager.h"
#include "core/assets/AddressableUtils.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/HudUtils.h"
#include "core/scenes/Utils.h"
#include "core/settings/SettingPanel.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "core/ui/controls/ButtonExtensions.h"
#include "core/ui/panels/Panel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "hud/counters/CoinHud.h"
#include "hud/counters/GemHud.h"
#include "platform/base/Numbers.h"
#include "skins/SkinManager.h"
#include "skins/popups/SkinToast.h"
#include "skins/shop/SkinPanel.h"

namespace Velmora {

// Wires the buttons around the car park to the controller, and keeps their visibility, red dots
// and caption in step with the level and the saved player state. Binding only looks up nodes and
// connects clicks, so OnCreate can do it before a level is loaded, while InitHud reads `_data` and
// must follow LoadPuzzle. Signals from the skin manager and the data sync run the small refresh
// methods again later. The replay, skin and city clicks do nothing once `_isGameOver` is set.
void GameController::BindHud()
{
    _hud = _canvas->Require("Hud");
    Node& buttons = _hud->Require("Buttons");
    _restartBtn = ButtonExtensions::Bind(buttons, "RestartBtn", this, &GameController::OnReplayClick);
    _settingBtn = ButtonExtensions::Bind(buttons, "SettingBtn", this, &GameController::ClickSettingBtn);
    _skinBtn = ButtonExtensions::Bind(buttons, "SkinBtn", this, &GameController::OnSkinClick);
    _exitBtn = ButtonExtensions::Bind(buttons, "ExitBtn", this, &GameController::Skip);
    _buildBtn = ButtonExtensions::Bind(buttons, "BuildBtn", this, &GameController::OnBuildClick);
    _skinNotify = buttons.Require("SkinBtn/RedNotify");
    _buildNotify = buttons.Require("BuildBtn/RedNotify");
}

Node& GameController::SkinBtn() const
{
    return _skinBtn->GetNode();
}

void GameController::InitHud()
{
    HudUtils::MoveBelowNotch(*_hud);

    StartRoutine(SetIndicator());
    UpdateSkinNotify();
    Managers::Skin().OnNotifyChanged.Connect(this, &GameController::UpdateSkinNotify);

    const bool isBoss = _data->IsBoss();
    // A boss level trades these three buttons for the exit button, which skips the level. The city
    // button follows its own rule in InitCityButton.
    for (const Ref<Button>& button : {_settingBtn, _restartBtn, _skinBtn}) {
        button->GetNode().SetActive(!isBoss);
    }
    _exitBtn->GetNode().SetActive(isBoss);
    _buildBtn->SetInteractable(true);
    InitCityButton();
    // A merge with the server's copy may reach the level that opens the city.
    Managers::SyncData().OnDataUpdated.Connect(this, &GameController::InitCityButton);
}

void GameController::InitCityButton()
{
    UserDataManager& player = Managers::UserData();
    // The entry level itself counts: with an entry level of 10, index 9 hides the button and index
    // 10 shows it.
    const bool isShown = !_data->IsBoss() && player.CurrentPuzzleIndex() >= player.GetBuildEntryLevelIndex();
    _buildBtn->GetNode().SetActive(isShown);
    // This method only raises the saved flag, and OnBuildClick lowers it. The dot therefore stays
    // until the click, even if a later call finds nothing to upgrade.
    if (isShown && !player.IsShowBuildNotify() && Managers::Build().IsAnyBuildingCanUpgrade()) {
        player.SetIsShowBuildNotify(true);
    }
    _buildNotify->SetActive(player.IsShowBuildNotify());
}

Routine GameController::SetIndicator()
{
    constexpr float TooWide = 430;
    constexpr float WrappedWidth = 300;
    constexpr float WrappedMargin = 10;

    Node& plate = _hud->Require("IndicatorBg");
    Node& caption = plate.Require("Indicator");
    caption.Require<Label>().SetText(_data->DisplayName());
    // The label has no width until it has been laid out.
    co_await EndOfFrame();
    Utils::ForceUpdateLayout(plate);

    // A caption 430 wide is wrapped to 300 and gets a margin of 10, while one of 429 stays as it
    // is.
    if (caption.GetRect().Size().x >= TooWide) {
        caption.GetOrAdd<LayoutElement>().PreferredWidth = WrappedWidth;
        Vec4& padding = plate.Require<Row>().Padding;
        padding.y = padding.w = WrappedMargin;
        Utils::ForceUpdateLayout(plate);
    }
}

void GameController::FadeOutHud()
{
    constexpr float FadeDuration = 0.4f;

    Node& buttons = _hud->Require("Buttons");
    // `_isGameOver` is still false while WinAfterLastCar waits, so the click handlers' own checks
    // would let a click through during the fade.
    for (Button* button : buttons.GetAllInChildren<Button>()) {
        button->SetInteractable(false);
    }
    Tweens::Fade(buttons.GetOrAdd<CanvasGroup>(), 0, FadeDuration).Play();
    CoinHud::Current()->FadeOut();
    GemHud::Current()->FadeOut();
}

void GameController::UpdateSkinNotify()
{
    _skinNotify->SetActive(Managers::Skin().IsNotify());
}

void GameController::OnReplayClick()
{
    if (!_isGameOver) {
        Replay();
    }
}

void GameController::ClickSettingBtn()
{
    Panel::Open(SettingPanel::PATH, &GameCanvas());
}

void GameController::OnSkinClick()
{
    if (_isGameOver) {
        return;
    }
    // The exchange empties the field, so the pointer is destroyed once and a later click goes
    // straight to the skin panel. GiveAppUpdateReward had moved the button onto the canvas, and
    // here it returns to its row.
    if (const Ref<Node> pointer = std::exchange(_forceShowSkinPanel, nullptr)) {
        Panel::DestroyPanel(pointer.Get());
        SkinBtn().SetParent(&_hud->Require("Buttons"));
    }
    Panel::Open(SkinPanel::PATH, _canvas.Get());
}

void GameController::OnBuildClick()
{
    if (_isGameOver) {
        return;
    }
    // Switched off first, since a second click would log and enter the city again.
    _buildBtn->SetInteractable(false);
    LogEvent("Menu_city_click");
    Managers::UserData().SetIsShowBuildNotify(false);
    _buildNotify->SetActive(false);
    Managers::Build().EnterCity();
}

void GameController::ShowSkinRemindToast(bool mustShow)
{
    UserDataManager& player = Managers::UserData();
    // `mustShow` overrides the saved flag, but not the check for a toast that already hangs on the
    // button.
    if ((mustShow || player.ShouldShowSkinToast()) && !SkinBtn().GetInChildren<SkinToast>()) {
        player.SetShouldShowSkinToast(false);
        AddressableUtils::AsyncLoadAsSceneObject(SkinToast::PATH, &SkinBtn());
    }
}

void GameController::TryToShowSkinToast()
{
    constexpr int RemindedSkins = 2;

    UserDataManager& player = Managers::UserData();
    // The first and second forced skins arm the reminder, and the third disarms it. The sum
    // saturates because a count that wrapped to a negative number would pass the test below and
    // arm it again.
    player.SetCountOfForceSkinChange(SaturatingAdd(player.CountOfForceSkinChange(), 1));
    player.SetShouldShowSkinToast(player.CountOfForceSkinChange() <= RemindedSkins);
}

}  // namespace Velmora
