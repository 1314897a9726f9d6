/*
 * Shows a consoling face, a phrase and the level's name, and offers two ways on. Replay leaves the
 * scene through `Leave`; revive first requests a video, and only its callback closes the panel and
 * resumes the level.
 */
#include "game/panels/FailPanel.h"

#include "core/scenes/Utils.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/controller/GameController.h"

namespace Velmora {

VELMORA_COMPONENT(FailPanel);

void FailPanel::OnCreate()
{
    _reviveBtn = OnClick("SafeArea/LayoutGroup/ReviveBtn", &FailPanel::ClickReviveBtn);
    _replayBtn = OnClick("SafeArea/LayoutGroup/ReplayBtn", &FailPanel::ClickReplayBtn);
}

void FailPanel::OnStart()
{
    InitEmojiAndWorld();
    Utils::PlayButtonLoopBreathAnim(*this, _reviveBtn->GetNode());
}

void FailPanel::InitEmojiAndWorld()
{
    Node& layout = Part("SafeArea/LayoutGroup");
    auto& face = layout.Require<Image>("SadImg");
    // The callback holds `face` by reference, so the image must still exist when the emoji is
    // handed over.
    Utils::GetRandomFailEmoji(GetNode(), [&face](auto emoji) { face.SetSprite(std::move(emoji)); });
    layout.Require<Label>("TextParent/PityWorld").SetText(Utils::GetRandomPityWorld());
    layout.Require<Label>("TextParent/LevelIndex").SetText(GameController::Current()->Data()->DisplayName());
}

void FailPanel::ClickReviveBtn()
{
    // Keeps a tap on replay from leaving the scene while the video is being requested.
    ButtonExtensions::DisableTouchForSeconds(*_replayBtn, VideoBlockTime);
    RequestVideo(AdUnit::PuzzleRevive, [this] { ReviveGame(); });
}

void FailPanel::ReviveGame()
{
    Close();
    GameController::Current()->Revive();
}

void FailPanel::ClickReplayBtn()
{
    Leave(&GameController::Replay);
}

// Takes the way out as a member pointer so that a derived panel can add its own, as
// `BossFailPanel` does with `Skip`.
void FailPanel::Leave(void (GameController::*wayOut)())
{
    if (Settle()) {
        GetPanel().PlayFadeOutAnim();
        std::invoke(wayOut, GameController::Current());
    }
}

}  // namespace Velmora
