/*
 * Shows the coins of a bonus link and, on a claim, passes its token and count to the deeplink
 * manager. Show clears away earlier bonuses before it opens a new one. A claim and a newer link
 * both have to win Settle, so just one of them ends a given panel.
 */
#include "hud/offers/BonusPanel.h"

#include "core/links/DeeplinkManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "hud/Amounts.h"
#include "hud/counters/CoinHud.h"

namespace Velmora {

VELMORA_COMPONENT(BonusPanel);

void BonusPanel::Show(int count, std::string token)
{
    Node* canvas = Utils::GetCurrentUiCanvas();
    if (!canvas) {
        return;
    }
    for (BonusPanel* earlier : canvas->GetAllInChildren<BonusPanel>()) {
        if (earlier->Settle()) {
            earlier->Close();
        }
    }
    // Waiting lets a second link of the same frame find this panel.
    if (const Ref<Node> root = Panel::Open(PATH, canvas).Wait()) {
        // The token and the count are set only after the panel has opened, so OnCreate must not
        // count on them.
        auto& panel = root->Require<BonusPanel>();
        panel._redeemToken = std::move(token);
        panel.SetCoinCount(count);
    }
}

void BonusPanel::OnCreate()
{
    OnClick("SafeArea/Bg/ClaimBtn", &BonusPanel::OnClaimClicked);
}

void BonusPanel::SetCoinCount(int count)
{
    _coinCount = count;
    Part<Label>("SafeArea/Bg/ClaimBtn/Count").SetText(GainText(count));
}

void BonusPanel::OnClaimClicked()
{
    if (!Settle()) {
        return;
    }
    Managers::Deeplink().SaveRedeemToken(_redeemToken, _coinCount);
    CoinHud::FlyOffer();
    Close();
}

}  // namespace Velmora
