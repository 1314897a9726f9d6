// Invites the player to follow the game's page, and opens the gem bonus when they come back from it.
#pragma once

#include "hud/RewardDialog.h"

namespace Velmora {

class FacebookPanel final : public RewardDialog {
public:
    static constexpr std::string_view PATH = "Hud/Prefab/FacebookPanel.prefab";

private:
    void OnCreate() override;
    void OnStart() override;
    void InitGemValusCount();

    void OnFollowClicked();
    void OnLaterClicked();
    void OnFocusChanged(bool hasFocus);

    bool _isClickFollow = false;
};

}  // namespace Velmora
