// Asks whether the player really means to leave.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class QuitPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Common/Prefab/QuitPanel.prefab";

private:
    void OnCreate() override;

    void ClickContinueBtn();
    void ClickQuitBtn();
};

}  // namespace Velmora
