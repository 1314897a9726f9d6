/*
 * Keeps the tiles as an unordered list of cells with sprites, searched from the front, and draws
 * each as a unit quad in the node's space. A cell that is emptied stays in the list without a
 * sprite: it is not drawn, but widens `CellBounds` until `CompressBounds` drops it.
 */
#include "engine/render/Tilemap.h"

#include "engine/reflect/Describe.h"
#include "engine/render/frame/DrawList.h"

namespace Velmora {

VELMORA_COMPONENT(Tilemap);

void Tilemap::Tile::Describe(TypeBuilder<Tile>& type)
{
    type.Field("X", &Tile::X).Field("Y", &Tile::Y).Field("Sprite", &Tile::Picture);
}

void Tilemap::Describe(TypeBuilder<Tilemap>& type)
{
    type.Base<Drawable>().Field("Tiles", &Tilemap::_tiles);
}

std::shared_ptr<Sprite> Tilemap::GetTile(Cell cell) const
{
    const auto tile = std::ranges::find(_tiles, cell, &Tile::Place);
    return tile == _tiles.end() ? nullptr : tile->Picture;
}

void Tilemap::SetTile(Cell cell, std::shared_ptr<Sprite> sprite)
{
    if (const auto tile = std::ranges::find(_tiles, cell, &Tile::Place); tile != _tiles.end()) {
        tile->Picture = std::move(sprite);
    } else if (sprite) {
        // Emptying a cell that has no entry adds none, so it does not widen the bounds.
        _tiles.push_back({cell.x, cell.y, std::move(sprite)});
    }
}

Tilemap::Area Tilemap::CellBounds() const
{
    // Starts at a tile, not at the origin, which may lie outside: a lone tile at (5, 7) gives (5,
    // 7) to (6, 8).
    Area area = _tiles.empty() ? Area() : Area{_tiles.front().Place(), _tiles.front().Place()};
    for (const Tile& tile : _tiles) {
        area = {glm::min(area.Min, tile.Place()), glm::max(area.Max, tile.Place() + 1)};
    }
    return area;
}

void Tilemap::CompressBounds()
{
    std::erase_if(_tiles, [](const Tile& tile) { return !tile.Picture; });
}

void Tilemap::Draw(DrawList& list, const DrawView& view) const
{
    const Mat4 outer = list.Transform();
    list.SetTransform(outer * GetNode().WorldMatrix());
    for (const Tile& tile : _tiles) {
        if (tile.Picture) {
            const Vec2 corner = tile.Place();
            list.AddQuad(tile.Picture->GetTexture(), Rect::FromCorners(corner, corner + 1.0f),
                         Color::White().WithAlpha(view.Opacity));
        }
    }
    list.SetTransform(outer);
}

}  // namespace Velmora
