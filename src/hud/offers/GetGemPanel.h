// Tells the player where gems come from.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class GetGemPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Hud/Prefab/GetGemPanel.prefab";

private:
    void OnCreate() override;
};

}  // namespace Velmora
