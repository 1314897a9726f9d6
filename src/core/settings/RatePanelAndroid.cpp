/*
 * Turns a row of toggles into a rating and acts on it. Each star reports its index, the row is
 * redrawn up to that star, and the count then decides where submitting leads.
 */
#include "core/settings/RatePanelAndroid.h"

#include "core/audio/AudioManager.h"
#include "core/feedback/FeedbackPanel.h"
#include "core/player/UserDataManager.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "core/update/UpdateManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

VELMORA_COMPONENT(RatePanelAndroid);

void RatePanelAndroid::OnCreate()
{
    OnClick("SafeArea/Bg/CloseBtn", &RatePanelAndroid::OnCloseClicked);
    _submitBtn = OnClick("SafeArea/Bg/SubmitBtn", &RatePanelAndroid::OnSubmitClicked);
    // Held back until a star is chosen, so a submitted count is at least 1.
    _submitBtn->SetInteractable(false);
}

void RatePanelAndroid::OnStart()
{
    InitStarBox();
    Managers::Analytics().LogEvent("Rate_show");
}

void RatePanelAndroid::InitStarBox()
{
    for (Node* child : Part("SafeArea/Bg/StarsBox").Children()) {
        Toggle& star = child->Require<Toggle>();
        star.SetOn(false);
        // The new state is ignored: tapping a lit star switches it off, and `CheckSelectStar`
        // lights it again.
        star.Changed.Connect(this, [this, index = child->SiblingIndex()](bool) { CheckSelectStar(index); });
        _starBox.emplace_back(star);
    }
}

void RatePanelAndroid::CheckSelectStar(int index)
{
    Managers::Audio().PlayOneShot(AudioEffects::Click);
    for (int place = 0; const Ref<Toggle>& star : _starBox) {
        // Index 2 lights places 0 to 2, darkens the rest and makes the count 3. The silent setter
        // keeps this loop from calling the handler again.
        star->SetOnSilently(place++ <= index);
    }
    _starCount = index + 1;
    _submitBtn->SetInteractable(true);
}

void RatePanelAndroid::OnCloseClicked()
{
    Close();
    Managers::Analytics().LogEvent("Rate_close");
}

void RatePanelAndroid::OnSubmitClicked()
{
    // Submitting any count ends the asking; closing the panel leaves this flag alone.
    Managers::UserData().SetRateUsEnabled(false);
    if (_starCount == StarsForTheStore) {
        UpdateManager::OpenMarket();
    } else {
        OpenBeside(FeedbackPanel::PATH);
    }
    Close();
    Managers::Analytics().LogEvent("Rate_submit", {{"star", _starCount}});
}

}  // namespace Velmora
