/*
 * Appends quads and quarter circles to one growing mesh, whose triangles name vertices by their
 * place in the list. AddQuarterFan builds on the last two vertices, so it needs them to be there
 * and the order of calls matters.
 */
#include "game/lot/FloorMesh.h"

namespace Velmora {

void FloorMesh::AddQuad(const Corners& corners, const Triangles& triangles, const Corners& uvs)
{
    // Indices go in before the vertices, while VertexCount() is still the number of the quad's
    // first corner: after 4 vertices, corner 2 becomes 6.
    for (const std::uint32_t corner : triangles) {
        _mesh.Indices.push_back(VertexCount() + corner);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        _mesh.Vertices.push_back({.Position = _origin + Vec3(corners[i].x, 0, corners[i].y), .Uv = uvs[i]});
    }
}

void FloorMesh::AddQuarterFan(Vec2 uv)
{
    constexpr int Steps = 20;
    constexpr float DegreesPerStep = -90.0f / Steps;

    const std::uint32_t hub = VertexCount() - 2;
    const Vec3 center = _mesh.Vertices[hub].Position;
    const Vec3 spoke = _mesh.Vertices.back().Position - center;
    for (int step = 1; step <= Steps; ++step) {
        // Each of the 20 steps turns 4.5 degrees further and joins the vertex about to be added,
        // the one before it and the hub.
        _mesh.Indices.insert(_mesh.Indices.end(), {VertexCount(), VertexCount() - 1, hub});
        _mesh.Vertices.push_back(
            {.Position = center + FromYaw(DegreesPerStep * static_cast<float>(step)) * spoke, .Uv = uv});
    }
}

}  // namespace Velmora
