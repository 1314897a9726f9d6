/*
 * Connects link requests to the game's panels: coin bonuses go to the callback given at
 * construction, updates to PushUpdatePanel, and nothing is ready during the splash scene.
 */
#include "core/links/DeeplinkHandler.h"

#include "core/scenes/Utils.h"
#include "core/update/PushUpdatePanel.h"

namespace Velmora {

bool DeeplinkHandler::IsReady() const
{
    return !Utils::IsInSplashScene();
}

bool DeeplinkHandler::SupportsBonus(std::string_view type) const
{
    // The match is exact, so "coins" is refused.
    return type == "COINS";
}

bool DeeplinkHandler::ShowBonusPanel(std::string_view type, int count, const std::string& redeemToken)
{
    if (!SupportsBonus(type)) {
        return false;
    }
    _offerCoins(count, redeemToken);
    return true;
}

void DeeplinkHandler::ShowPushUpdatePanel()
{
    PushUpdatePanel::Show();
}

}  // namespace Velmora
