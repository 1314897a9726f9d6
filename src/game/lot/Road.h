// The ring road and the lanes to and from the gate, as a mesh. Its texture's u runs across it, either way round.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Metrics;

class Road final : public Component {
public:
    static MeshData CreateRoadMesh(const Metrics& metrics);

    /// Gives the mesh to the renderer on its node.
    void Build(const Metrics& metrics);
};

}  // namespace Velmora
