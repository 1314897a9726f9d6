// The strips along the bottom and top rows of the car park that carry the lane lines.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Metrics;

class ParkLine final : public Component {
public:
    static MeshData CreateGroundMesh(const Metrics& metrics);

    /// Gives the mesh to the renderer on its node.
    void Build(const Metrics& metrics);
};

}  // namespace Velmora
