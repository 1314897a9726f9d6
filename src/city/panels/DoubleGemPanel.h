// Pays the gems for a finished building, or twice as many for a video.
#pragma once

#include "hud/RewardDialog.h"

namespace Velmora {

class DoubleGemPanel final : public RewardDialog {
public:
    static constexpr std::string_view PATH = "City/Prefab/DoubleGemPanel.prefab";
    /// The prize that a building's last level notes for the panel to pay.
    static constexpr std::string_view PRIZE = "building";

    void SetValue(int value);
    void OnClaimClicked();
    void OnDoubleClicked();

    /// Once, when the gems have flown to their counter.
    Signal<> OnClaimedEvent;

private:
    static constexpr int VideoMultiple = 2;

    void OnCreate() override;
    void Pay(int gems);
    void Finish();

    Ref<Button> _rvBtn;
    Ref<Button> _claimBtn;
    int _value = 0;
};

}  // namespace Velmora
