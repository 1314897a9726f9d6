/*
 * Sends the player out to a page and waits for the app to regain focus. The follow button only
 * sets a flag and opens the page; the gem panel comes from OnFocusChanged. That path and the later
 * button both go through Settle, so the panel ends once.
 */
#include "hud/offers/FacebookPanel.h"

#include "core/bridge/FbHelper.h"
#include "core/player/UserDataManager.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/input/Lifecycle.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "hud/Amounts.h"
#include "hud/offers/GemBonusPanel.h"

namespace Velmora {

VELMORA_COMPONENT(FacebookPanel);

void FacebookPanel::OnCreate()
{
    OnClick("SafeArea/Bg/FollowBtn", &FacebookPanel::OnFollowClicked);
    OnClick("SafeArea/Bg/LaterBtn", &FacebookPanel::OnLaterClicked);
    InitGemValusCount();
    Lifecycle::Get().FocusChanged.Connect(this, &FacebookPanel::OnFocusChanged);
}

void FacebookPanel::InitGemValusCount()
{
    Part<Label>("SafeArea/Bg/FollowBtn/Box/Count").SetText(GainText(GemBonusPanel::RewardGems));
}

void FacebookPanel::OnStart()
{
    Managers::Analytics().LogEvent("Media_Notice_show");
    // Recorded when the panel appears, whatever the player then answers.
    Managers::UserData().SetDidAskFollowFacebook(true);
}

void FacebookPanel::OnFollowClicked()
{
    Managers::Analytics().LogEvent("Media_Facebook_click");
    // Set before the page opens, so that even a quick return of focus finds it.
    _isClickFollow = true;
    FbHelper::OpenFbPage();
}

void FacebookPanel::OnLaterClicked()
{
    if (Settle()) {
        Close();
    }
}

void FacebookPanel::OnFocusChanged(bool hasFocus)
{
    // Settle stands last, so a focus change that fails an earlier test does not use the panel up.
    if (hasFocus && _isClickFollow && !Managers::UserData().IsClaimedFollowFBReward() && Settle()) {
        Managers::Analytics().LogEvent("Media_Facebook_success");
        OpenBeside(GemBonusPanel::PATH);
        Close();
    }
}

}  // namespace Velmora
