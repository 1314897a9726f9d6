// A backdrop as wide as the view, from its near edge to the origin.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Metrics;

class ParkGround final : public Component {
public:
    static MeshData CreateGroundMesh(const Metrics& metrics);

    /// Gives the mesh to the renderer on its node.
    void Build(const Metrics& metrics);
};

}  // namespace Velmora
