// Confirms a sign-in. Leaving it restarts the game, so that everything reads the account's progress.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class SignSuccessPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Sign/Prefab/SignSuccessPanel.prefab";

private:
    void OnCreate() override;
};

}  // namespace Velmora
