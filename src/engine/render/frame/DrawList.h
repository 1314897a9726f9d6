// Flat, unlit triangles in painter's order: the interface, sprites and particles. Filling one needs no GL context.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/PackedColor.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Velmora {

struct DrawVertex {
    Vec3 Position;
    Vec2 Uv;           ///< (0, 0) is the texture's top left corner.
    PackedColor Tint;  ///< `PackedColor::Blended` or `PackedColor::Additive`.
};

/// The list's space is the world's or, for the screen, logical pixels with the origin at the bottom left. Both faces of
/// a triangle are drawn. Neighbouring pieces with the same texture, clip and hole share a draw call.
class DrawList {
public:
    using TexturePtr = std::shared_ptr<const Texture>;

    /// An upright rectangle of the list's space.
    struct Clip {
        Vec3 Min;
        Vec3 Max;
        bool operator==(const Clip&) const = default;
    };

    struct Hole {
        Vec2 Center;
        Vec2 HalfSize;
        float Radius;
        bool operator==(const Hole&) const = default;
    };

    struct Batch {
        TexturePtr Picture;
        std::optional<Clip> Inside;
        std::optional<Hole> Outside;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    /// Empties the list and keeps its memory.
    void Clear();

    /// Takes the positions, clips and holes that follow into the list's space.
    void SetTransform(const Mat4& transform) { _transform = transform; }
    const Mat4& Transform() const { return _transform; }

    /// Until the matching pop, draws only inside this rectangle and those already pushed.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Until the matching pop, draws only outside this rounded rectangle: a circle, when the radius is half a square's
    /// side. The innermost hole alone counts.
    void PushHole(const Rect& rect, float cornerRadius);
    void PopHole();

    /// No texture means plain colour. The texture coordinates are those of the top left and bottom right corners.
    void AddQuad(const TexturePtr& texture, const Rect& rect, const Color& color, Vec2 uvTopLeft = {0.0f, 0.0f},
                 Vec2 uvBottomRight = {1.0f, 1.0f});

    /// Four vertices a quad, in order around it.
    void AddQuads(const TexturePtr& texture, std::span<const DrawVertex> vertices);

    void AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint16_t> indices);

    /// Adds all of another list as it stands, whatever this one's transform, clip and hole.
    void Append(const DrawList& other);

    bool IsEmpty() const { return _indices.empty(); }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    Clip ToListSpace(const Rect& rect) const;
    std::uint32_t AddVertices(std::span<const DrawVertex> vertices);
    void CloseRun(const TexturePtr& texture, std::size_t firstIndex);
    void AddBatch(Batch batch);

    Mat4 _transform{1.0f};
    std::vector<Clip> _clips;
    std::vector<Hole> _holes;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

}  // namespace Velmora
