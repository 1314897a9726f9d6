// Tells the player that something did not work.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class ErrorPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Common/Prefab/ErrorPanel.prefab";

    /// `message` is already in the player's language. Opened by its address, the panel says that the network failed.
    static InstanceHandle Show(std::string message);

    void SetText(std::string message);
};

}  // namespace Velmora
