// What the interface hands the renderer for one frame.
#pragma once

#include "engine/render/Sorting.h"
#include "engine/render/frame/DrawList.h"

#include <vector>

namespace Velmora {

struct InterfaceFrame {
    /// A canvas in the world, sorted among the sprites.
    struct WorldLayer {
        SortingLayer Layer = SortingLayer::Default;
        int Order = 0;
        Vec3 Position{0.0f};
        DrawList List;
    };

    std::vector<WorldLayer> World;

    /// Drawn over everything, in logical pixels with the origin at the bottom left.
    DrawList Screen;
};

}  // namespace Velmora
