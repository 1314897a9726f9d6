/*
 * Gathers textured triangles into shared vertex and index arrays, cut into batches that each have
 * one picture, clip and hole. The adding methods transform vertices at once, append indices and
 * let `CloseRun` label the new run with the innermost clip and hole. `AddBatch` then merges it
 * with the batch before if the labels agree. Changing the transform later therefore does not move
 * what was already added, and each push needs its pop.
 */
#include "engine/render/frame/DrawList.h"

#include <array>

namespace Velmora {

void DrawList::Clear()
{
    _transform = Mat4(1.0f);
    _clips.clear();
    _holes.clear();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::PushClip(const Rect& rect)
{
    // Fixed in the list's space now, so later transforms do not move the clip.
    Clip clip = ToListSpace(rect);
    if (!_clips.empty()) {
        // A nested clip can only shrink in x and y: 5 to 20 inside 0 to 10 becomes 5 to 10. Depth
        // stays its own.
        clip.Min = Vec3(glm::max(Vec2(clip.Min), Vec2(_clips.back().Min)), clip.Min.z);
        clip.Max = Vec3(glm::min(Vec2(clip.Max), Vec2(_clips.back().Max)), clip.Max.z);
    }
    _clips.push_back(clip);
}

void DrawList::PopClip()
{
    _clips.pop_back();
}

void DrawList::PushHole(const Rect& rect, float cornerRadius)
{
    const Clip box = ToListSpace(rect);
    const Vec2 halfSize = Vec2(box.Max - box.Min) * 0.5f;
    // Scaled by the length of the transform's x axis, then held to half the shorter side: 8 on a
    // box of 20 by 10 becomes 5.
    const float radius = std::min({cornerRadius * glm::length(Vec3(_transform[0])), halfSize.x, halfSize.y});
    // Holes are not combined; a batch carries only the innermost one.
    _holes.push_back({Vec2(box.Min) + halfSize, halfSize, radius});
}

void DrawList::PopHole()
{
    _holes.pop_back();
}

void DrawList::AddQuad(const TexturePtr& texture, const Rect& rect, const Color& color, Vec2 uvTopLeft,
                       Vec2 uvBottomRight)
{
    const PackedColor tint = PackedColor::Blended(color);
    // Clockwise from the top left, as `AddQuads` splits each four along the diagonal from first to
    // third. Positions grow upwards but texture rows run down, so `YMax` goes with the top of the
    // picture.
    const std::array<DrawVertex, 4> corners{{
        {{rect.XMin(), rect.YMax(), 0.0f}, uvTopLeft, tint},
        {{rect.XMax(), rect.YMax(), 0.0f}, {uvBottomRight.x, uvTopLeft.y}, tint},
        {{rect.XMax(), rect.YMin(), 0.0f}, uvBottomRight, tint},
        {{rect.XMin(), rect.YMin(), 0.0f}, {uvTopLeft.x, uvBottomRight.y}, tint},
    }};
    AddQuads(texture, corners);
}

void DrawList::AddQuads(const TexturePtr& texture, std::span<const DrawVertex> vertices)
{
    const std::size_t firstIndex = _indices.size();
    // Fewer than four vertices left at the end form no quad: of six, the last two get no indices.
    for (std::uint32_t first = AddVertices(vertices); first + 3 < _vertices.size(); first += 4) {
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    CloseRun(texture, firstIndex);
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint16_t> indices)
{
    const std::size_t firstIndex = _indices.size();
    const std::uint32_t firstVertex = AddVertices(vertices);
    for (const std::uint16_t index : indices) {
        // The given indices count from the caller's first vertex, so they are shifted to where
        // those vertices landed.
        _indices.push_back(firstVertex + index);
    }
    CloseRun(texture, firstIndex);
}

void DrawList::Append(const DrawList& other)
{
    const auto offset = static_cast<std::uint32_t>(_indices.size());
    for (const Batch& batch : other._batches) {
        AddBatch({batch.Picture, batch.Inside, batch.Outside, offset + batch.FirstIndex, batch.IndexCount});
    }
    for (const std::uint32_t index : other._indices) {
        // Must come before the vertices are inserted, while the size still tells where they will
        // start: with 4 vertices here, the other list's index 2 becomes 6. They are copied as they
        // are, without this list's transform or clips.
        _indices.push_back(static_cast<std::uint32_t>(_vertices.size()) + index);
    }
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
}

DrawList::Clip DrawList::ToListSpace(const Rect& rect) const
{
    const Bounds box = Bounds{Vec3(rect.Min(), 0.0f), Vec3(rect.Max(), 0.0f)}.Transformed(_transform);
    return {box.Min, box.Max};
}

std::uint32_t DrawList::AddVertices(std::span<const DrawVertex> vertices)
{
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const DrawVertex& vertex : vertices) {
        _vertices.push_back({Vec3(_transform * Vec4(vertex.Position, 1.0f)), vertex.Uv, vertex.Tint});
    }
    return first;
}

void DrawList::CloseRun(const TexturePtr& texture, std::size_t firstIndex)
{
    // A run without indices would only leave an empty batch, which could keep its neighbours from
    // merging.
    if (firstIndex == _indices.size()) {
        return;
    }
    AddBatch({texture, _clips.empty() ? std::nullopt : std::optional(_clips.back()),
              _holes.empty() ? std::nullopt : std::optional(_holes.back()), static_cast<std::uint32_t>(firstIndex),
              static_cast<std::uint32_t>(_indices.size() - firstIndex)});
}

void DrawList::AddBatch(Batch batch)
{
    Batch* last = _batches.empty() ? nullptr : &_batches.back();
    // Only the last batch is tried, which keeps the drawing order. Raising its count is enough,
    // because the new run starts where that batch's indices end.
    if (last && last->Picture == batch.Picture && last->Inside == batch.Inside && last->Outside == batch.Outside) {
        last->IndexCount += batch.IndexCount;
    } else {
        _batches.push_back(std::move(batch));
    }
}

}  // namespace Velmora
