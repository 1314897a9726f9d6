// The dialogs that may open a new level, one after another.
#include "game/controller/GameController.h"

#include "core/player/UserDataManager.h"
#include "core/services/IRemoteConfig.h"
#include "core/services/RemoteConfigKeys.h"
#include "core/startup/Managers.h"
#include "game/controller/LevelRules.h"
#include "game/panels/FestivalEventEndPanel.h"
#include "game/panels/FestivalEventPanel.h"
#include "game/panels/ForceShowSkinPanel.h"
#include "hud/offers/AppUpdateRewardPanel.h"
#include "hud/offers/FacebookPanel.h"
#include "minigame/panels/STC_EntryPanel.h"
#include "skins/SkinManager.h"

namespace Velmora {

namespace {

// Opens the dialogs that greet the player on a new classic level, each after the one before is
// done. One routine makes the follow offer first, and then gives either the update reward or the
// mini-game, never both. Its waits poll a panel's handle or the saved player state at this
// interval, in seconds. Festival panels have a routine of their own, which holds the cars back
// through `_isShowingFestivalPanel`.
constexpr float PollInterval = 0.5f;

/// Players who began before this version are thanked once, from that classic level on.
constexpr std::string_view RewardedVersion = "1.1.9";
constexpr int FirstRewardedIndex = 3;

bool IsAppUpdateRewardUnclaimed()
{
    // The claimed version is what changes here: once it is no longer older than the rewarded one,
    // the result turns false and the wait in GiveAppUpdateReward can end.
    const UserDataManager& player = Managers::UserData();
    return LevelRules::IsOlder(player.InstallVersion().value_or(""), RewardedVersion) &&
           LevelRules::IsOlder(player.ClaimedAppUpdateRewardVersion(), RewardedVersion);
}

template <class FestivalPanel>
void OpenFestivalPanel(Node& canvas, const FestivalEventData::Event& event)
{
    // The lambda holds its own copy of the event, so it does not depend on the caller's reference
    // when the panel is set up.
    Panel::Open<FestivalPanel>(FestivalPanel::PATH, &canvas, [event](FestivalPanel& panel) { panel.Init(event); });
}

}  // namespace

Routine GameController::ShowNotifyDialogIfNeed()
{
    if (!_data->IsNew() || _data->IsBoss()) {
        co_return;
    }
    co_await OfferToFollow();
    // At index 2 an unclaimed reward is passed over and the mini-game gets its chance. From index
    // 3 on the reward goes first.
    if (_data->Index().Index >= FirstRewardedIndex && IsAppUpdateRewardUnclaimed()) {
        co_await GiveAppUpdateReward();
    } else if (IsShowSTC()) {
        OfferMiniGame();
    }
}

Routine GameController::OfferToFollow()
{
    const UserDataManager& player = Managers::UserData();
    const std::string levels = Managers::Firebase().GetStringRemoteConfig(RemoteConfigKeys::FACEBOOK_SHOW);
    if (player.IsClaimedFollowFBReward() ||
        !LevelRules::IsPromptDue(levels, _data->Index().Index, player.DidAskFollowFacebook())) {
        co_return;
    }
    const InstanceHandle offer = Panel::Open(FacebookPanel::PATH, _canvas.Get());
    // The first wait is for the handle, and the loop then lasts as long as the handle still gives
    // a panel. Without the loop, the next offer would open on top of this one.
    co_await offer;
    while (offer.Result()) {
        co_await Seconds(PollInterval);
    }
}

Routine GameController::GiveAppUpdateReward()
{
    Panel::Open(AppUpdateRewardPanel::PATH, _canvas.Get());
    // The player may have opened something else since the claim, and the pointer must not cover it.
    while (IsAppUpdateRewardUnclaimed() || !IsPlayable()) {
        co_await Seconds(PollInterval);
    }

    _forceShowSkinPanel = Panel::Open(ForceShowSkinPanel::PATH, _canvas.Get()).Wait();
    // If no pointer panel came, the button stays in its row. Otherwise it moves to the canvas
    // until OnSkinClick brings it back.
    if (_forceShowSkinPanel) {
        _forceShowSkinPanel->Require<ForceShowSkinPanel>().SetHandPos(SkinBtn());
        SkinBtn().SetParent(_canvas.Get());
    }
}

bool GameController::IsShowSTC() const
{
    const int interval = Managers::Firebase().GetIntRemoteConfig(RemoteConfigKeys::SMASH_THE_CAR_INTERVAL);
    // A negative interval turns the offer off. With an interval of 5 it is due once MoveOnFrom has
    // counted five levels since OfferMiniGame last reset the count.
    return interval >= 0 && Managers::UserData().LastSTCInterval() >= interval;
}

void GameController::OfferMiniGame()
{
    Panel::Open<STC_EntryPanel>(STC_EntryPanel::PATH, nullptr, [](STC_EntryPanel& offer) {
        Managers::UserData().SetLastSTCInterval(0);
        offer.SetContinueAction(&GameData::ClearCurrent);
    });
}

Routine GameController::ShowFestivalEventPanelIfNeed()
{
    constexpr float Delay = 0.5f;

    SkinManager& skins = Managers::Skin();
    if (const SkinManager::Festival* event = skins.GetFestivalEvent()) {
        // Raised before the delay because CanBuildCars reads it: cars built during that half
        // second would drop in behind the panel.
        _isShowingFestivalPanel = true;
        skins.SetIsShowFestivalEndPanel(false);
        co_await Seconds(Delay);
        OpenFestivalPanel<FestivalEventPanel>(*_canvas, *event);
    } else if (const SkinManager::Festival* ended = skins.GetFestivalEndEvent()) {
        co_await Seconds(Delay);
        skins.SetIsShowFestivalEndPanel(false);
        OpenFestivalPanel<FestivalEventEndPanel>(*_canvas, *ended);
    } else {
        _isShowingFestivalPanel = false;
    }
}

}  // namespace Velmora
