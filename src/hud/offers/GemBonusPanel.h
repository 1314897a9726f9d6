// Pays the gems for following the game's page, the first time that it is claimed.
#pragma once

#include "core/settings/FollowBonus.h"
#include "core/ui/panels/Dialog.h"

namespace Velmora {

class GemBonusPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = FollowBonus::PanelPath;
    static constexpr int RewardGems = FollowBonus::Gems;

private:
    void OnCreate() override;
    void InitGemValusCount();

    void OnClaimClicked();
};

}  // namespace Velmora
