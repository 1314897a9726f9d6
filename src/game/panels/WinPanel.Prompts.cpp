// What the panel says and asks on certain levels: the first win's lesson, a rating, and signing in.
#include "game/panels/WinPanel.h"

#include "core/account/AccountManager.h"
#include "core/account/panels/NoticeSignPanel.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IRemoteConfig.h"
#include "core/services/RemoteConfigKeys.h"
#include "core/settings/RatePanelAndroid.h"
#include "core/startup/Managers.h"
#include "core/ui/controls/GraphicExtensions.h"
#include "core/visual/UISpriteAnim.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/controller/GameController.h"
#include "game/controller/LevelRules.h"
#include "hud/assistant/Assistant.h"
#include "hud/assistant/DoneHand.h"
#include "platform/base/Numbers.h"

namespace Velmora {
namespace {

constexpr Vec3 AssistantPosition{0, 500, 0};
/// From the middle of the continue button's words, which it breathes with: its finger presses the button's lower right
/// corner, clear of them.
constexpr Vec3 HandPosition{250, -108, 0};
// The sign-in notice is offered while the stored count is 0, 1 or 2, and no more from 3 on.
constexpr int MostNoticeSigns = 3;

}  // namespace

// Runs beside the opening without holding it up, as PlayAnim starts it and does not wait for it.
Routine WinPanel::ShowAssistant()
{
    _smile->SetActive(false);
    _textParent->GetNode().SetActive(false);
    Panel::Open<Assistant>(Assistant::PATH, GetNode().Parent(), [](Assistant& assistant) {
        assistant.PlayInitAnimOnUdStructure("Done-Tutorial", AssistantPosition);
    });

    // The hand is hung under the continue button, which is still inactive, so it cannot be seen
    // before ShowContinueBtn. If it cannot be loaded, the assistant stays without it.
    const Ref<Node> handNode = Panel::Open(DoneHand::PATH, &_continueBtn->GetNode().Require("Text1")).Wait();
    if (!handNode) {
        co_return;
    }
    handNode->SetLocalPosition(HandPosition);
    auto& hand = handNode->Require<UISpriteAnim>();
    // Made transparent before the first wait, or it could show for 0.6 seconds ahead of its fade.
    // Its frames are set up only once the fade is over.
    ImageExtensions::SetAlpha(hand.GetImage(), 0);
    co_await Seconds(0.6f);

    const TweenHandle fade = Tweens::Fade(hand.GetImage(), 1, 0.1f).Play();
    co_await fade;
    hand.InitSprites(Utils::GetHandsSprites(GetNode()), true, true, 0.1f, 0.5f);
}

Routine WinPanel::ShowRateUsIfNeed()
{
    if (!_gameController->ShouldShowRateUs()) {
        co_return;
    }
    const InstanceHandle load = OpenBeside(RatePanelAndroid::PATH);
    co_await load;
    // Holds the opening until the rating panel is gone: the reference turns empty when its node is
    // destroyed. A failed load gives an empty one at once and skips the loop.
    for (const Ref<Node> ratePanel = load.Result(); ratePanel;) {
        co_await NextFrame();
    }
}

Routine WinPanel::ShowNoticeSignIfNeed()
{
    if (!ShouldShowNoticeSign()) {
        co_return;
    }
    UserDataManager& player = Managers::UserData();
    // Counted before the load, so a notice that fails to load uses up one of its showings too. The
    // addition saturates, so the count cannot wrap round.
    player.SetShowNoticeSignCount(SaturatingAdd(player.ShowNoticeSignCount(), 1));
    const InstanceHandle load = OpenBeside(NoticeSignPanel::PATH);
    // Waits only for the load, not for the player to close the notice. The continue button
    // therefore comes in behind it.
    co_await load;
}

bool WinPanel::ShouldShowNoticeSign() const
{
    const int timesShown = Managers::UserData().ShowNoticeSignCount();
    if (_gameController->Data()->IsBoss() || Managers::Account().IsSignedIn() || timesShown >= MostNoticeSigns) {
        return false;
    }
    const std::string levels = Managers::Firebase().GetStringRemoteConfig(RemoteConfigKeys::NOTICE_SIGN_SHOW);
    // The configured levels are read only after the plain refusals above. The last argument tells
    // the rule whether this would be a repeat.
    return LevelRules::IsPromptDue(levels, _gameController->LevelIndex(), timesShown > 0);
}

}  // namespace Velmora
