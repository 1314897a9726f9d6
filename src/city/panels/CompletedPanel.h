// What the two panels for a finished city share: the show, the coins, and the one claim.
#pragma once

#include "city/panels/CelebrationDialog.h"
#include "city/table/CityConfig.h"

namespace Velmora {

class CompletedPanel : public CelebrationDialog {
public:
    /// The prize that the city's last level notes for the panel to pay.
    static constexpr std::string_view PRIZE = "city";

    /// Starts the show. The record is the table's, which lives for the whole run.
    void Init(const CityConfig& city);
    void OnClaimBtnClicked();

protected:
    /// `currency` is "Coin" or "Gem".
    void ShowAmount(std::string_view currency, int amount);

    virtual void ShowRewards(const CityConfig& city);
    virtual void PayRewards(const CityConfig& city);
    /// What follows the coins' flight. The panel is gone by then.
    virtual std::function<void()> AfterFlight() const { return {}; }

private:
    void OnCreate() override;
    Routine PlayAnim();
    Routine ClosePanel();

    const CityConfig* _city = nullptr;
    Ref<Button> _claimBtn;
    Ref<Node> _fireworksParticle;
};

}  // namespace Velmora
