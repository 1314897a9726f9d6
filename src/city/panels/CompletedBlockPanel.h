// Celebrates a finished city that is not the last of its scene, and pays its coins.
#pragma once

#include "city/panels/CompletedPanel.h"

namespace Velmora {

class CompletedBlockPanel final : public CompletedPanel {
public:
    static constexpr std::string_view PATH = "City/Prefab/CompletedBlockPanel.prefab";
};

}  // namespace Velmora
