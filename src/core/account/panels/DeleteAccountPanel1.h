// Says what deleting the account would erase, and leads on to a second question.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class DeleteAccountPanel1 final : public Dialog {
public:
    static constexpr std::string_view PATH = "Setting/Prefab/DeleteAccountPanel1.prefab";

private:
    void OnCreate() override;

    void OnYesClicked();
};

}  // namespace Velmora
