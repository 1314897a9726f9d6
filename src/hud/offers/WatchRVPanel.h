// Offers coins for a rewarded video.
#pragma once

#include "hud/RewardDialog.h"

namespace Velmora {

class WatchRVPanel final : public RewardDialog {
public:
    static constexpr std::string_view PATH = "Hud/Prefab/WatchRVPanel.prefab";

private:
    // Both the button's label and the payment read this, so they cannot differ.
    static constexpr int RewardCoins = 100;

    void OnCreate() override;
    void UpdateRvBtnCount();

    void ClickToAddCoins();
    void OnCancelClicked();

    // Set in OnCreate, and passed to RequestVideo along with the close button.
    Ref<Button> _rvBtn;
    Ref<Button> _closeBtn;
};

}  // namespace Velmora
