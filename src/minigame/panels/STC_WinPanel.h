// Pays for the wreck in coins and gems, twice over for a video, and then leads back to the level.
#pragma once

#include "hud/PraiseDialog.h"

namespace Velmora {

class STC_WinPanel final : public PraiseDialog {
public:
    static constexpr std::string_view PATH = "SmashCar/Panels/STC_WinPanel.prefab";
    /// The prize that the game notes for the panel to pay as it opens.
    static constexpr std::string_view PRIZE = "smash";

private:
    static constexpr int VideoMultiple = 2;

    void OnCreate() override;
    void OnStart() override;

    Routine PlayOpeningAnim();
    void PlayBigCoinAnim() { PopPrize(*_coin); }
    void PlayBigGemAnim() { PopPrize(*_gem); }
    void UnderlineClaimText();

    void ClickClaimBtn();
    void ClickRewardBtn();
    void Pay(int multiple);
    void OnCoinsLanded();
    void OnGemsLanded();
    /// Once both flights have landed.
    void ClosePanel();

    Ref<Node> _coin;
    Ref<Node> _gem;
    bool _coinGet = false;
    bool _gemGet = false;
};

}  // namespace Velmora
