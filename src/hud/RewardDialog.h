// A dialog that pays or leaves exactly once, however its buttons and a rewarded video interleave.
#pragma once

#include "core/services/IAdRules.h"
#include "core/ui/panels/Dialog.h"

#include <functional>
#include <vector>

namespace Velmora {

class RewardDialog : public Dialog {
protected:
    /// How long the button beside a video's is deaf, while the video comes up.
    static constexpr float VideoBlockTime = 1;

    /// Whether the player's choice is still open, and no video is pending.
    bool CanChoose() const { return !_isSettled && !_isVideoPending; }
    /// Closes the choice. True the first time only; a video that ends afterwards counts for nothing.
    bool Settle();

    /// Does nothing unless `CanChoose`. A reward settles the dialog. Neither callback runs once the dialog is gone.
    void RequestVideo(AdUnit unit, std::function<void()> onRewarded, std::function<void()> onDeclined = {});
    /// The same, with `buttons` switched off from now on, unless the video ends without a reward.
    void RequestVideo(AdUnit unit, const std::vector<Ref<Button>>& buttons, std::function<void()> onRewarded);
    static void SetInteractable(const std::vector<Ref<Button>>& buttons, bool isInteractable);

private:
    bool _isSettled = false;
    bool _isVideoPending = false;
};

}  // namespace Velmora
