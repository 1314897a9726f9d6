// Sprites on a grid of unit cells in its node's x-y plane.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace Velmora {

class Tilemap final : public FlatDrawable {
public:
    using Cell = glm::ivec2;

    /// From `Min` up to but not including `Max`.
    struct Area {
        Cell Min{0};
        Cell Max{0};

        int CellCount() const { return (Max.x - Min.x) * (Max.y - Min.y); }
    };

    static void Describe(TypeBuilder<Tilemap>& type);

    std::shared_ptr<Sprite> GetTile(Cell cell) const;
    /// Null empties the cell.
    void SetTile(Cell cell, std::shared_ptr<Sprite> sprite);
    void ClearAllTiles() { _tiles.clear(); }

    /// Covers every tile, and the cells emptied since it was last compressed.
    Area CellBounds() const;
    void CompressBounds();

    void Draw(DrawList& list, const DrawView& view) const override;

private:
    struct Tile {
        static void Describe(TypeBuilder<Tile>& type);

        int X = 0;
        int Y = 0;
        std::shared_ptr<Sprite> Picture;

        Cell Place() const { return {X, Y}; }
    };

    std::vector<Tile> _tiles;
};

}  // namespace Velmora
