// Invites the player from a level into the mini-game.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class CanvasGroup;

class STC_EntryPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "SmashCar/Panels/STC_EntryPanel.prefab";

    /// Runs before the mini-game's scene loads.
    void SetContinueAction(std::function<void()> action) { _continueAction = std::move(action); }
    void SetSkipAction(std::function<void()> action) { _skipAction = std::move(action); }

private:
    void OnCreate() override;
    void OnStart() override;

    void PlayOpenningAnim();
    void CancelOpenningAnim();
    void ClickContinueBtn();
    void ClickSkipBtn();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _continueBtn;
    Ref<Button> _skipBtn;
    std::function<void()> _continueAction;
    std::function<void()> _skipAction;
};

}  // namespace Velmora
