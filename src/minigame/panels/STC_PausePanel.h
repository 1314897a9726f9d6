// Lets the player leave the mini-game unpaid. It keeps taps from the boxer, but time goes on behind it.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class STC_PausePanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "SmashCar/Panels/STC_PausePanel.prefab";

private:
    void OnCreate() override;

    void ClickContinueBtn() { Close(); }
    void ClickExitBtn();

    Ref<Button> _continueBtn;
    Ref<Button> _quitBtn;
};

}  // namespace Velmora
