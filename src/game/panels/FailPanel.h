// Consoles the player who has hit the grandma, and offers to go on after a video or to start the level again.
#pragma once

#include "hud/RewardDialog.h"

namespace Velmora {

class GameController;

class FailPanel : public RewardDialog {
public:
    static constexpr std::string_view PATH = "Game/Panels/FailPanel.prefab";

protected:
    void OnCreate() override;

    virtual void ClickReviveBtn();
    /// Fades out and leaves the scene that way, unless the player has chosen another already.
    void Leave(void (GameController::*wayOut)());

private:
    void OnStart() override;

    void InitEmojiAndWorld();
    void ClickReplayBtn();
    void ReviveGame();

    Ref<Button> _reviveBtn;
    Ref<Button> _replayBtn;
};

}  // namespace Velmora
