// Asks the player to accept the privacy terms before the game starts.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class PrivacyPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Common/Prefab/Permissions/PrivacyPanel.prefab";

private:
    void OnCreate() override;

    void OnAcceptClicked();
};

}  // namespace Velmora
