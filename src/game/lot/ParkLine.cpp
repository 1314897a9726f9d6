/*
 * Builds a mesh of up to two strips, depending on the number of rows: none up to 4, the bottom one
 * from 5, and the top one as well from 9.
 */
#include "game/lot/ParkLine.h"

#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "game/lot/FloorMesh.h"
#include "game/lot/Metrics.h"

namespace Velmora {

VELMORA_COMPONENT(ParkLine);

MeshData ParkLine::CreateGroundMesh(const Metrics& metrics)
{
    constexpr int BayRows = 4;
    constexpr float Overhang = 0.5f;

    const auto right = static_cast<float>(metrics.MaxCols);
    const auto top = static_cast<float>(metrics.MaxRows);
    FloorMesh lines(metrics.LeftBottom);
    if (metrics.MaxRows > BayRows) {
        lines.AddQuad({{{0, -Overhang}, {right, -Overhang}, {0, BayRows}, {right, BayRows}}});
    }
    if (metrics.MaxRows > 2 * BayRows) {
        // The corners are listed a half turn round from the first strip, so both quads begin at
        // their outer edge.
        lines.AddQuad({{{right, top + Overhang}, {0, top + Overhang}, {right, top - BayRows}, {0, top - BayRows}}});
    }
    return lines.Take();
}

void ParkLine::Build(const Metrics& metrics)
{
    MeshRenderer& renderer = GetNode().Require<MeshRenderer>();
    renderer.SetSharedMesh(std::make_shared<Mesh>(CreateGroundMesh(metrics)));
    // The texture repeats once per car's width along the strip.
    renderer.OwnMaterial()->Tiling = {metrics.MaxCols / CarTypeExtension::Width, 1};
}

}  // namespace Velmora
