// Asks whether the player really means to sign out.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class SignOutPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Sign/Prefab/SignOutPanel.prefab";

private:
    void OnCreate() override;

    void OnLaterClicked();
    void OnSignOutClicked();
};

}  // namespace Velmora
