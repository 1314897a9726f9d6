// Makes the see-through things at and below its node sort as one against the rest of the world.
#pragma once

#include "engine/render/Drawable.h"

namespace Velmora {

class SortingGroup final : public Drawable {
public:
    static void Describe(TypeBuilder<SortingGroup>& type);
};

}  // namespace Velmora
