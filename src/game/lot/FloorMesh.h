// Gathers flat shapes on the ground into a mesh. Points are (x, z), from an origin.
#pragma once

#include "engine/render/Mesh.h"

#include <array>

namespace Velmora {

class FloorMesh {
public:
    using Corners = std::array<Vec2, 4>;
    using Triangles = std::array<std::uint32_t, 6>;

    static constexpr Corners UnitSquare{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    /// For corners that are listed like those of `UnitSquare`.
    static constexpr Triangles Clockwise{0, 2, 1, 2, 3, 1};

    explicit FloorMesh(Vec3 origin) : _origin(origin) {}

    void AddQuad(const Corners& corners, const Triangles& triangles = Clockwise, const Corners& uvs = UnitSquare);
    /// Swings the last vertex a quarter turn anticlockwise about the one before it, and fills what it sweeps.
    void AddQuarterFan(Vec2 uv);

    MeshData Take() { return std::move(_mesh); }

private:
    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(_mesh.Vertices.size()); }

    Vec3 _origin;
    MeshData _mesh;
};

}  // namespace Velmora
