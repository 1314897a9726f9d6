// Copying tiles between tile maps.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/render/Tilemap.h"

#include <functional>

namespace Velmora::Script::Utils::TilemapExtention {

/// Copies every cell within the source's bounds, the empty ones too, and gives their number.
int CloneFrom(Ref<Tilemap> target, Ref<Tilemap> source, bool isSourceCompressBounds, bool isTargetClearAll);

/// Copies each tile map below `source` to the one in the same place below `target`, and gives their number; or -1 when
/// `acceptCounts` refuses the numbers of tile maps on the two sides.
int TryCloneTilemapInSameDepthHierarchy(Node& source, Node& target, bool isSourceCompressBounds, bool isTargetClearAll,
                                        const std::function<bool(int, int)>& acceptCounts = {});

}  // namespace Velmora::Script::Utils::TilemapExtention
