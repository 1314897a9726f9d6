// The three ways in which a line becomes a solid. Every shape of a recipe is one of them.
#pragma once

#include "content/model/Outline.h"
#include "content/model/Solid.h"

#include <vector>

namespace Velmora::Content {

struct Extrusion {
    float Height = 1;
    float BottomBevel = 0;
    float TopBevel = 0;
    int BevelSteps = 1;
    int CornerSteps = 1;
};

/// Raises a closed outline, drawn in x and z, from y = 0.
Solid Extrude(Outline outline, const Extrusion& how);

/// A closed outline in x and z as one surface that looks up.
Solid Flat(Outline outline, int cornerSteps);

/// Turns a profile of radii and heights about the y axis, and closes both ends.
Solid Turn(Outline profile, int sides, int cornerSteps);

struct TubePoint {
    Vec3 Position;
    float Radius;
};

/// A pipe along a path. One that is not `closed` into a ring has a cap at each end.
Solid Tube(const std::vector<TubePoint>& path, int sides, bool closed);

}  // namespace Velmora::Content
