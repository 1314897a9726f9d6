/*
 * Assembles the road from straight quads and quarter fans in one `FloorMesh`, measured from the
 * grid's corner. A fan is given no position of its own, so it has to come straight after the quad
 * that it continues; the order of the calls is part of the shape.
 */
#include "game/lot/Road.h"

#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "game/lot/FloorMesh.h"
#include "game/lot/Metrics.h"

namespace Velmora {

VELMORA_COMPONENT(Road);

MeshData Road::CreateRoadMesh(const Metrics& metrics)
{
    constexpr Vec2 FirstEdge{0, 0};
    constexpr Vec2 SecondEdge{1, 1};
    // Splits the quad along the diagonal from corner 0 to corner 3, with both triangles wound the
    // same way.
    constexpr FloorMesh::Triangles Crosswise{1, 0, 3, 0, 2, 3};

    // The road's inner edges, from the car park's corner.
    const float west = -1;
    const float south = -1;
    const float east = static_cast<float>(metrics.MaxCols + 1);
    const float north = static_cast<float>(metrics.MaxRows + 1);
    const float width = metrics.RoadWidth;
    const float top = std::ceil(metrics.VisibleRect.YMax());

    // Against the traffic, each straight followed by its bend.
    FloorMesh road(metrics.LeftBottom);
    road.AddQuad({{{west, top}, {west - width, top}, {west, south}, {west - width, south}}});
    road.AddQuarterFan(SecondEdge);
    road.AddQuad({{{west, south}, {west, south - width}, {east, south}, {east, south - width}}}, Crosswise);
    road.AddQuarterFan(SecondEdge);
    road.AddQuad({{{east, south}, {east + width, south}, {east, north}, {east + width, north}}});
    road.AddQuarterFan(SecondEdge);
    // Starts one road width east of the inner edge, which leaves a square for the bend from the
    // gate's lane. With 6 columns it runs from x 2 to 7.
    road.AddQuad({{{west + width, north + width}, {west + width, north}, {east, north + width}, {east, north}}},
                 Crosswise);
    road.AddQuad({{{west + width, top}, {west, top}, {west + width, north + width}, {west, north + width}}},
                 FloorMesh::Clockwise, {{{1, 1}, {0, 1}, {1, 0}, {0, 0}}});
    road.AddQuarterFan(FirstEdge);
    return road.Take();
}

void Road::Build(const Metrics& metrics)
{
    GetNode().Require<MeshRenderer>().SetSharedMesh(std::make_shared<Mesh>(CreateRoadMesh(metrics)));
}

}  // namespace Velmora
