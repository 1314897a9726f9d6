// The hidden page that ten quick taps on the version open.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class EggShellPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Setting/Prefab/EggShellPanel.prefab";

private:
    void OnCreate() override;
};

}  // namespace Velmora
