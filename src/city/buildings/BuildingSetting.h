// Notes about a building for whoever edits its scene. The running game reads none of them.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class BuildingSetting final : public Component {
public:
    static void Describe(TypeBuilder<BuildingSetting>& type);

    bool IsSingleCanvas = false;
    bool IsRotate = false;
    int LockTypeIndex = 0;
};

}  // namespace Velmora
