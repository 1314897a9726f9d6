/*
 * Copies tiles cell by cell from one tile map to another, or for whole trees of nodes at once. For
 * trees, each side is first indexed by where its tile maps sit, and places found on both sides are
 * then copied one by one. Names play no part, so two trees match only as far as their child order
 * does.
 */
#include "Script/Utils/Extention/TilemapExtention.h"

#include "Script/Utils/Extention/ExtentionHelper.Collections.h"
#include "Script/Utils/Extention/TransformExtention.h"

#include <map>

namespace Velmora::Script::Utils::TilemapExtention {

namespace {

/// By the child indexes that lead to the node, and the place among that node's tile maps.
auto FindTilemaps(Node& start)
{
    // The path {0, 2} with index 1 stands for the second tile map on the third child of the first
    // child. The start node has an empty path.
    std::map<std::pair<std::vector<int>, int>, Tilemap*> found;
    std::vector<int> path;
    const auto note = [&](const TransformExtention::Visit&, Tilemap& tilemap, int index) {
        found[{path, index}] = &tilemap;
        return true;
    };
    TransformExtention::TraverseComponentsFullFunc<Tilemap>(start, note, {.StackIndex = &path});
    return found;
}

}  // namespace

int CloneFrom(Ref<Tilemap> target, Ref<Tilemap> source, bool isSourceCompressBounds, bool isTargetClearAll)
{
    if (!target || !source) {
        return 0;
    }
    if (isSourceCompressBounds) {
        // Must come before the bounds are read, as they set which cells are copied.
        source->CompressBounds();
    }
    // Clearing a map that is its own source would erase the tiles about to be copied.
    if (isTargetClearAll && target != source) {
        target->ClearAllTiles();
    }
    const Tilemap::Area area = source->CellBounds();
    for (int y = area.Min.y; y < area.Max.y; ++y) {
        for (int x = area.Min.x; x < area.Max.x; ++x) {
            target->SetTile({x, y}, source->GetTile({x, y}));
        }
    }
    return area.CellCount();
}

int TryCloneTilemapInSameDepthHierarchy(Node& source, Node& target, bool isSourceCompressBounds, bool isTargetClearAll,
                                        const std::function<bool(int, int)>& acceptCounts)
{
    const auto sources = FindTilemaps(source);
    const auto targets = FindTilemaps(target);
    // Asked before any tile is touched, so a refusal changes neither side.
    if (acceptCounts &&
        !acceptCounts(ExtentionHelper::SafeGetLength(sources), ExtentionHelper::SafeGetLength(targets))) {
        return -1;
    }
    int copied = 0;
    for (const auto& [place, tilemap] : sources) {
        if (Tilemap* counterpart = ExtentionHelper::SafeGetValue(targets, place)) {
            CloneFrom(counterpart, tilemap, isSourceCompressBounds, isTargetClearAll);
            ++copied;
        }
    }
    return copied;
}

}  // namespace Velmora::Script::Utils::TilemapExtention
