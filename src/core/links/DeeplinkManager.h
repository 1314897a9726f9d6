// Acts on the links that reach the game: "corvex://push/b/CODE" offers a bonus, and ".../openmarket" an update.
#pragma once

#include "core/links/IDeeplinkHandler.h"
#include "core/startup/IGameManager.h"

namespace Velmora {

class DeeplinkManager final : public GameManager {
public:
    /// Without one, links are dropped.
    std::unique_ptr<IDeeplinkHandler> Handler;

    void Startup() override;

    /// Holds the link back until the game can show a panel. Only its path counts, so a web address works alike.
    void HandleDeeplink(const std::string& url);
    /// For the bonus panel: pays the coins and spends the code, on this device at once and on the server once both
    /// are on the disk.
    void SaveRedeemToken(const std::string& token, int coins);

private:
    static constexpr float PollInterval = 0.5f;

    Routine IEHandleDeeplink(std::string url);
    void RedeemBonus(const std::string& token);
    void OfferBonus(const std::string& token, const std::string& response);
    void Consume(const std::string& token, std::function<void()> settled);
};

}  // namespace Velmora
