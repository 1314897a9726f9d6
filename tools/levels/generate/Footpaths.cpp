/*
 * Draws a route that suits the plan's grandmas and width, turns it into path points, and works out
 * the cells left for parking. A path along an edge shrinks the bounds, while one through the
 * middle leaves them whole and splits the areas instead.
 */
#include "levels/generate/Footpaths.h"

#include <algorithm>

namespace Velmora::Levels {
namespace {

// No path runs along the north edge, where the cars would hide her from the camera.
enum class Route { Front, Side, Corner, Horseshoe, Aisle, CrossAisle, BothSides, FrontAndCrossAisle };

struct RouteChoice {
    Route Shape;
    int Grandmas;
    int MinWidth;
    int Weight;
};

constexpr RouteChoice Routes[] = {
    {Route::Front, 1, 8, 3},     {Route::Side, 1, 0, 3},
    {Route::Corner, 1, 9, 4},    {Route::Horseshoe, 1, 12, 2},
    {Route::Aisle, 1, 11, 5},    {Route::CrossAisle, 1, 9, 4},
    {Route::BothSides, 2, 0, 3}, {Route::FrontAndCrossAisle, 2, 12, 1},
};

Ground Lay(Route route, int width, int height, Dice& dice)
{
    const IVec2 southWest{0, 0};
    const IVec2 southEast{width - 1, 0};
    const IVec2 northWest{0, height - 1};
    const IVec2 northEast{width - 1, height - 1};
    const auto around = [](std::vector<GrandmaData> paths, CellRect rest) { return Ground{paths, rest, {rest}}; };
    const auto across = [&](std::vector<GrandmaData> paths, CellRect rest) {
        // With 10 rows from 0, y is 4 or 5, which leaves 4 rows below and 5 above, or the reverse.
        const int y = rest.Y + rest.Height / 2 + dice.Roll(-1, 0);
        paths.push_back({{{width - 1, y}, {0, y}}});
        return Ground{paths, rest, {{0, rest.Y, width, y - rest.Y}, {0, y + 1, width, height - y - 1}}};
    };

    switch (route) {
    case Route::Front:
        return around({{{southWest, southEast}}}, {0, 1, width, height - 1});
    case Route::Side:
        return around({{{southEast, northEast}}}, {0, 0, width - 1, height});
    case Route::Corner:
        return around({{{southWest, southEast, northEast}}}, {0, 1, width - 1, height - 1});
    case Route::Horseshoe:
        return around({{{northWest, southWest, southEast, northEast}}}, {1, 1, width - 2, height - 1});
    case Route::BothSides:
        return around({{{southWest, northWest}}, {{northEast, southEast}}}, {1, 0, width - 2, height});
    case Route::CrossAisle:
        return across({}, {0, 0, width, height});
    case Route::FrontAndCrossAisle:
        return across({{{southWest, southEast}}}, {0, 1, width, height - 1});
    default:
        // The wider part is on the west when the width is even: 12 columns split into 6 and 5, 11
        // into 5 and 5.
        const int x = width / 2;
        return {{{{{x, 0}, {x, height - 1}}}},
                {0, 0, width, height},
                {{0, 0, x, height}, {x + 1, 0, width - x - 1, height}}};
    }
}

}  // namespace

Ground LayFootpaths(const Plan& plan, Dice& dice)
{
    if (plan.Grandmas == 0) {
        const CellRect lot{0, 0, plan.Width, plan.Height};
        return {{}, lot, {lot}};
    }
    RouteChoice route = Routes[0];
    // Drawing again until a route fits keeps the weights in proportion among those that do: at
    // width 8, one grandma gets Front or Side equally often. Side and BothSides have no least
    // width, so a plan for one or two grandmas can always be met.
    do {
        route = dice.PickWeighted(Routes);
    } while (route.Grandmas != plan.Grandmas || route.MinWidth > plan.Width);

    Ground ground = Lay(route.Shape, plan.Width, plan.Height, dice);
    // One roll turns all the paths together. They still cover the same cells, so the areas hold.
    if (dice.Chance(50)) {
        for (GrandmaData& grandma : ground.Grandmas) {
            std::ranges::reverse(grandma.PathPoints);
        }
    }
    return ground;
}

}  // namespace Velmora::Levels
