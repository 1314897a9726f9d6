// The invitation to update that a link opens.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class PushUpdatePanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Update/Prefab/PushUpdatePanel.prefab";

    static void Show() { Panel::Open(PATH); }

private:
    void OnCreate() override;
};

}  // namespace Velmora
