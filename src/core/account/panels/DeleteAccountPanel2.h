// The last question before the account is deleted.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class DeleteAccountPanel2 final : public Dialog {
public:
    static constexpr std::string_view PATH = "Setting/Prefab/DeleteAccountPanel2.prefab";

private:
    void OnCreate() override;

    void OnYesClicked();
};

}  // namespace Velmora
