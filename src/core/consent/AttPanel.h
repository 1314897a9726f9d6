// Explains why the game asks for tracking, ahead of the question that some platforms put themselves.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class AttPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Common/Prefab/Permissions/AttPanel.prefab";

    Signal<> OnContinueClickEvent;

private:
    void OnStart() override;

    void OnContinueClicked();
};

}  // namespace Velmora
