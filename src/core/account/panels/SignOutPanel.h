// Asks whether the player really means to sign out, and says what becomes of the progress.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class SignOutPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Sign/Prefab/SignOutPanel.prefab";

private:
    void OnCreate() override;

    /// An account that the server no longer knows leaves the progress on the device, and the text says so.
    void ShowWhatBecomesOfTheProgress();
    void OnLaterClicked();
    void OnSignOutClicked();
};

}  // namespace Velmora
