/*
 * Keeps two flags, one for a choice made and one for a video on its way, and lets a video's answer
 * act only while the choice is still open.
 */
#include "hud/RewardDialog.h"

#include "core/startup/Managers.h"

#include <utility>

namespace Velmora {

bool RewardDialog::Settle()
{
    return !std::exchange(_isSettled, true);
}

void RewardDialog::RequestVideo(AdUnit unit, std::function<void()> onRewarded, std::function<void()> onDeclined)
{
    if (!CanChoose()) {
        return;
    }
    _isVideoPending = true;
    auto onAnswer = [this, onRewarded = std::move(onRewarded), onDeclined = std::move(onDeclined)](bool isRewarded) {
        // Cleared before the callbacks, so that the choice is open again by the time `onDeclined`
        // runs.
        _isVideoPending = false;
        // `Settle` is tried for a reward alone. If the dialog was settled while the video ran,
        // both tests fail and neither callback runs.
        if (isRewarded && Settle()) {
            onRewarded();
        } else if (!_isSettled && onDeclined) {
            onDeclined();
        }
    };
    Managers::Ads().ShowRewardVideo(unit, Guard(std::move(onAnswer)));
}

void RewardDialog::RequestVideo(AdUnit unit, const std::vector<Ref<Button>>& buttons, std::function<void()> onRewarded)
{
    SetInteractable(buttons, false);
    RequestVideo(unit, std::move(onRewarded), [buttons] { SetInteractable(buttons, true); });
}

void RewardDialog::SetInteractable(const std::vector<Ref<Button>>& buttons, bool isInteractable)
{
    for (const Ref<Button>& button : buttons) {
        button->SetInteractable(isInteractable);
    }
}

}  // namespace Velmora
